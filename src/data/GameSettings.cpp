/*
 * Builds one JSON object of text settings on first use and answers Get from it until Reload drops
 * it. The shipped file is merged first and the data directory's file second, so a local value
 * replaces the shipped one key by key. A file that cannot be read or parsed is logged and skipped,
 * keeping what was merged before.
 */
#include "data/GameSettings.h"

#include <optional>
#include <set>

#include "platform/core/JsonValue.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/storage/FileStore.h"

namespace GameSettings {
namespace {

std::optional<engine::JsonValue> g_settings;

void Merge(engine::JsonValue& into, const std::string& text, const std::string& where) {
  auto parsed = engine::ParseJson(text);
  if (auto* error = std::get_if<engine::JsonParseError>(&parsed)) {
    engine::Log::Warning(where, ": ", error->ToString(), "; its settings are not used");
    return;
  }
  const engine::JsonValue& value = std::get<engine::JsonValue>(parsed);
  if (!value.IsObject()) {
    engine::Log::Warning(where, ": not an object; its settings are not used");
    return;
  }
  // Dropping values that are not strings lets Get call AsString on whatever it finds. A number in
  // the local file therefore leaves the shipped text in place.
  for (const auto& [key, v] : value.AsObject())
    if (v.IsString()) into.Set(key, v);
}

const engine::JsonValue& Settings() {
  if (g_settings) return *g_settings;
  // Set before reading, so even a failed read counts as loaded and is not repeated on each Get.
  g_settings = engine::JsonValue::MakeObject();
  std::string error;
  if (auto shipped = engine::Resources::Read("Data/Settings", {".json"}, error))
    Merge(*g_settings, shipped->bytes, shipped->file);
  else
    engine::Log::Warning("no shipped settings: ", error);
  if (const engine::FileStore* store = engine::FileStore::Current()) {
    const std::string local = store->dataDir() + "/" + kFileName;
    if (store->Exists(local)) {
      std::string problem;
      if (auto text = store->ReadText(local, &problem))
        Merge(*g_settings, *text, local);
      else
        engine::Log::Warning("cannot read ", local, ": ", problem);
    }
  }
  return *g_settings;
}

}  // namespace

std::string Get(std::string_view key) {
  if (const engine::JsonValue* v = Settings().Find(key)) return v->AsString();
  // Reload does not clear this set, so a key already reported stays quiet afterwards.
  static std::set<std::string, std::less<>> reported;
  if (reported.insert(std::string(key)).second) engine::Log::Warning("no setting '", key, "'");
  return "";
}

void Reload() {
  g_settings.reset();
}

}  // namespace GameSettings
