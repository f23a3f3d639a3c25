#pragma once

#include <optional>
#include <string>

#include "world/New_WorldJSON.h"
#include "world/WorldJSON_Old_Json.h"
#include "world/WorldJSONformList.h"

class LoadWorldsManager;

// Turns the worlds an earlier release kept in the preference store ("WorldJSON")
// into world files and entries of the new world list. A legacy world that is
// damaged in places is translated as far as it goes (zero values where members
// are missing, unknown things left out, each logged); one that cannot be read
// at all is left out with a log line, and the others still come through. The
// legacy text itself stays in the preference store untouched.
class OldJsonTranslator {
 public:
  OldJsonTranslator(LoadWorldsManager* worlds_manager, WorldJSONformList new_json_worlds);

  LoadWorldsManager* worlds_manager;
  WorldJSONformList new_json_worlds;

  // Translates every legacy world, writes its world file and appends its entry.
  WorldJSONformList GetNewJsonWorlds();

  // One legacy world in the current layout (no files touched).
  static New_WorldJSON TranslateWorld(const WorldJSON_Old_Json& old, const std::string& label);
};
