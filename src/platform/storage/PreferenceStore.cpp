/*
 * Keeps preferences as a JSON object in memory, read once at construction and written back by
 * Save(). Load() ends in one of three ways: with the file's values, empty on a first start, or
 * empty after a file it could not use. In the last case the bad file is moved aside; if that
 * fails, mustNotOverwrite_ stays set and Save() refuses for the life of this object. Getters
 * return the fallback for a missing key or a value of another type.
 */
#include "platform/storage/PreferenceStore.h"

#include <cmath>
#include <filesystem>
#include <variant>

#include "platform/core/Log.h"
#include "platform/storage/FileStore.h"

namespace engine {

// The FileStore is kept by reference, so it must outlive this store.
PreferenceStore::PreferenceStore(const FileStore& files) : files_(files) {
  Load();
}

void PreferenceStore::Load() {
  const std::string name(kFileName);
  std::string error;
  std::string problem;
  const std::optional<std::string> text = files_.ReadText(name, &error);
  if (!text) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as present and is handled as
    // an unreadable file, not as a first start.
    const auto status = std::filesystem::symlink_status(files_.PathOf(name), ec);
    if (status.type() == std::filesystem::file_type::not_found) return;  // first start
    problem = error;
  } else {
    auto parsed = ParseJson(*text);
    if (auto* failure = std::get_if<JsonParseError>(&parsed)) {
      problem = failure->ToString();
    } else if (!std::get<JsonValue>(parsed).IsObject()) {
      problem = "the file does not hold a JSON object";
    } else {
      // Set() keeps one entry per key, so a repeated key cannot be written twice.
      for (const auto& [key, value] : std::get<JsonValue>(parsed).AsObject())
        values_.Set(key, value);
      return;
    }
  }
  const std::string aside = files_.MoveAside(name, ".broken");
  if (aside.empty()) {
    mustNotOverwrite_ = true;
    Log::Error("preferences in ", files_.PathOf(name), " cannot be read (", problem,
               ") nor moved aside; they will not be overwritten");
  } else {
    Log::Error("preferences in ", files_.PathOf(name), " cannot be read (", problem, "); kept as ",
               aside, ", starting with empty preferences");
  }
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const JsonValue* v = values_.Find(key);
  if (!v || !v->IsNumber()) return fallback;
  const double d = v->AsNumber();
  // A value with a fraction or outside int's range gives the fallback, since converting an
  // out-of-range double to int is undefined: 3.0 gives 3, while 3.5 and 2147483648 give the
  // fallback. NaN fails the first test, as it never equals itself.
  if (d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0) return fallback;
  return int(d);
}

std::string PreferenceStore::GetString(std::string_view key, const std::string& fallback) const {
  const JsonValue* v = values_.Find(key);
  return v && v->IsString() ? v->AsString() : fallback;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  values_.Set(key, JsonValue(value));
}

void PreferenceStore::SetString(std::string_view key, std::string value) {
  values_.Set(key, JsonValue(std::move(value)));
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return values_.Find(key) != nullptr;
}

void PreferenceStore::DeleteKey(std::string_view key) {
  auto& members = values_.MutableObject();
  std::erase_if(members, [&](const auto& member) { return member.first == key; });
}

bool PreferenceStore::Save() {
  // Without this check the new, nearly empty set would replace the text that Load() could neither
  // read nor rename.
  if (mustNotOverwrite_) {
    Log::Error("preferences not saved: ", files_.PathOf(std::string(kFileName)),
               " holds unreadable preferences that could not be moved aside");
    return false;
  }
  return files_.WriteAtomic(std::string(kFileName), values_.Dump());
}

}  // namespace engine
