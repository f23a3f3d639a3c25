#pragma once

#include <string>
#include <string_view>

#include "world/WorldFormat.h"
#include "world/WorldJSON_Old_Json.h"

// One legacy world, as carried in the `JSON` member of a legacy world list
// entry (the list itself reads with ReadWorldList). Same reading rules and
// text form as the current files.
ReadResult<WorldJSON_Old_Json> ReadLegacyWorld(std::string_view text);
std::string WriteLegacyWorld(const WorldJSON_Old_Json& world);
