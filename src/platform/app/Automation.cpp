/*
 * Keeps the commands and dump sections that game code registers in one shared registry, and builds
 * the state dump from it.
 */
#include "platform/app/Automation.h"

#include <map>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

struct Registry {
  std::map<std::string, Automation::Command> commands;
  std::vector<std::pair<std::string, Automation::DumpSection>> sections;
};

// Created on first use, so registering works even during static initialisation.
Registry& R() {
  static Registry registry;
  return registry;
}

}  // namespace

void Automation::RegisterCommand(std::string name, Command command) {
  R().commands.insert_or_assign(std::move(name), std::move(command));
}

// The pointer stays valid as other names are added; registering the same name again changes the
// command behind it.
const Automation::Command* Automation::FindCommand(const std::string& name) {
  auto it = R().commands.find(name);
  return it == R().commands.end() ? nullptr : &it->second;
}

void Automation::RegisterDumpSection(std::string key, DumpSection section) {
  for (auto& [k, s] : R().sections)
    if (k == key) {
      // Replaced in place, so the section keeps its position in the dump.
      s = std::move(section);
      return;
    }
  R().sections.emplace_back(std::move(key), std::move(section));
}

JsonValue Automation::Dump(const Scene* scene) {
  JsonValue dump = JsonValue::MakeObject();
  dump.Set("scene", scene ? JsonValue(scene->name()) : JsonValue());
  dump.Set("frame", JsonValue(int64_t(Time::frameCount)));
  dump.Set("time", JsonValue(Time::time));
  // Sections take a Scene reference, so without a scene they are skipped.
  if (scene)
    for (const auto& [key, section] : R().sections) section(*scene, dump);
  return dump;
}

}  // namespace engine
