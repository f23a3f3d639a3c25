#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/JsonRecord.h"

// The records of the world list ("Data_Worlds.dat"). The legacy world list kept
// in the preference store has the same layout, with a whole legacy world as
// text in `JSON`.

struct WorldJSONform {
  std::optional<std::string> Name;
  std::optional<std::string> Type;
  int gamemode = 0;
  std::optional<std::string> JSON;
  int world_index = 0;

  BRUMORA_RECORD_FIELDS(Name, Type, gamemode, JSON, world_index)
  bool operator==(const WorldJSONform&) const = default;
};

struct WorldJSONformList {
  int worldIndex = 0;  // number the next created world receives; never goes down
  std::optional<std::vector<WorldJSONform>> Worlds;

  BRUMORA_RECORD_FIELDS(worldIndex, Worlds)
  bool operator==(const WorldJSONformList&) const = default;
};
