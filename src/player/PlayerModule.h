#pragma once

// Movement and controls, health and hunger, sleeping.
void RegisterPlayerModule();
