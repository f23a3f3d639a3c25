#pragma once

#include <string>
#include <string_view>

// Addresses the game talks to (privacy page, store page, information text,
// skin host). Shipped in Data/Settings.json; a file of the same name in the
// data directory overrides any of its keys.
namespace GameSettings {

inline constexpr const char* kFileName = "Settings.json";

// The setting's text, or "" when neither file has it (logged once per key).
std::string Get(std::string_view key);
// Forget what was read (the data directory changed, tests).
void Reload();

}  // namespace GameSettings
