#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/JsonValue.h"

namespace engine {

class Scene;

// What game subsystems add to scripted play: commands ("give ITEM AMOUNT") and
// keys of the state dump ("player", "slots"). Registered once at start.
class Automation {
 public:
  // Runs the command; returns an empty string, or the problem (the run stops, exit 2).
  using Command = std::function<std::string(const std::vector<std::string>& args)>;
  using DumpSection = std::function<void(const Scene& scene, JsonValue& dump)>;

  static void RegisterCommand(std::string name, Command command);
  static const Command* FindCommand(const std::string& name);
  static void RegisterDumpSection(std::string key, DumpSection section);
  // The live state: scene, frame, time, then every registered section in order.
  static JsonValue Dump(const Scene* scene);
};

}  // namespace engine
