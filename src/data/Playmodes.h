/*
 * Play modes with explicit numbers; PlayerManager starts in normal.
 */
#pragma once

#include <cstdint>

enum class Playmodes : int32_t { normal = 0, creative = 1 };
