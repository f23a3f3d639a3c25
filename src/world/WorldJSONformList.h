#pragma once

#include <optional>
#include <string>
#include <vector>

// The records of the world list ("Data_Worlds.dat"). The legacy world list kept
// in the preference store has the same layout, with a whole legacy world as
// text in `JSON`.

struct WorldJSONform {
  std::optional<std::string> Name;
  std::optional<std::string> Type;
  int gamemode = 0;
  std::optional<std::string> JSON;
  int world_index = 0;

  template <class Self, class V>
  static void fields(Self& self, V& v) {
    v("Name", self.Name);
    v("Type", self.Type);
    v("gamemode", self.gamemode);
    v("JSON", self.JSON);
    v("world_index", self.world_index);
  }
  bool operator==(const WorldJSONform&) const = default;
};

struct WorldJSONformList {
  int worldIndex = 0;  // number the next created world receives; never goes down
  std::optional<std::vector<WorldJSONform>> Worlds;

  template <class Self, class V>
  static void fields(Self& self, V& v) {
    v("worldIndex", self.worldIndex);
    v("Worlds", self.Worlds);
  }
  bool operator==(const WorldJSONformList&) const = default;
};
