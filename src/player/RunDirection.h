#pragma once

// The direction the player is told to run; only Left, Right and None are used.
enum class RunDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };
