#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/JsonReader.h"
#include "world/New_WorldJSON.h"
#include "world/WorldJSONformList.h"

// The reading result of the world files is the engine's record reader's.
using engine::JsonParseError;
using engine::ReadResult;

// The exact text of a world file and of the world list, and back. Reading
// never throws: a text that is not a valid record gives an error saying what
// is wrong and where; empty text gives neither record nor error.

std::string WriteWorld(const New_WorldJSON& world);
ReadResult<New_WorldJSON> ReadWorld(std::string_view text);

std::string WriteWorldList(const WorldJSONformList& list);
ReadResult<WorldJSONformList> ReadWorldList(std::string_view text);

// Members a world file must have but that are null or absent in `world`:
// "player", "settings", "settings.day_settings" and the seven lists.
std::vector<std::string> MissingWorldMembers(const New_WorldJSON& world);
// The same for the world list: "Worlds".
std::vector<std::string> MissingWorldListMembers(const WorldJSONformList& list);

// Read FILE; when it holds a complete record, print its exact text form to
// `out` (no trailing newline) and return 0. Otherwise print one line to `err`
// naming the file, the problem and where, and return 1.
int CheckWorldFile(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
int CheckWorldListFile(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
