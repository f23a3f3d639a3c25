#include "platform/core/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "platform/core/Log.h"

namespace engine {
namespace {

struct LoaderEntry {
  std::string kindName;
  std::function<std::shared_ptr<void>(std::string_view, std::string&)> load;
};

struct State {
  std::string root = "assets/resources";
  std::unordered_map<std::type_index, LoaderEntry> loaders;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
  std::map<std::string, std::string, std::less<>> errors;
  uint64_t generation = 0;
};

State& S() {
  static State state;
  return state;
}

}  // namespace

void Resources::SetRoot(std::string root) {
  S().root = std::move(root);
  ClearCache();
}

const std::string& Resources::root() {
  return S().root;
}

std::string Resources::FileOf(std::string_view path, const std::vector<std::string>& extensions) {
  // Asset paths never climb out of the asset folder.
  if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos) return "";
  for (const std::string& ext : extensions) {
    std::string file = S().root + "/" + std::string(path) + ext;
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return "";
}

std::optional<std::string> Resources::ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

std::optional<JsonValue> Resources::ReadJson(std::string_view path, std::string& error) {
  const std::string file = FileOf(path, {".json"});
  if (file.empty()) {
    error = "no file " + root() + "/" + std::string(path) + ".json";
    return std::nullopt;
  }
  auto text = ReadFile(file);
  if (!text) {
    error = "cannot read " + file;
    return std::nullopt;
  }
  auto parsed = ParseJson(*text);
  if (auto* e = std::get_if<JsonParseError>(&parsed)) {
    error = file + ": " + e->ToString();
    return std::nullopt;
  }
  return std::move(std::get<JsonValue>(parsed));
}

void Resources::AddLoader(std::type_index type, std::string kindName, AnyLoader loader) {
  S().loaders.insert_or_assign(type, LoaderEntry{std::move(kindName), std::move(loader)});
}

const void* Resources::LoadAny(std::type_index type, std::string_view path) {
  State& s = S();
  auto key = std::make_pair(type, std::string(path));
  auto cached = s.cache.find(key);
  if (cached != s.cache.end()) return cached->second.get();
  auto loader = s.loaders.find(type);
  if (loader == s.loaders.end()) {
    Log::Error("no loader for assets of type ", type.name(), " (", path, ")");
    return nullptr;
  }
  std::string error;
  std::shared_ptr<void> asset = loader->second.load(path, error);
  if (!asset) {
    if (error.empty()) error = "not found";
    Log::Error("cannot load ", loader->second.kindName, " '", path, "': ", error);
    s.errors.insert_or_assign(std::string(path), error);
  }
  // Failures are cached too, so a missing picture is one log line, not one a frame.
  // A loader that loaded this same path again on the way (a template whose
  // catalogue reads it) cached it first: keep that one, the caller's pointer
  // must stay valid.
  return s.cache.emplace(std::move(key), std::move(asset)).first->second.get();
}

std::string Resources::LastError(std::string_view path) {
  auto it = S().errors.find(path);
  return it == S().errors.end() ? std::string() : it->second;
}

void Resources::ClearCache() {
  S().cache.clear();
  S().errors.clear();
  ++S().generation;
}

uint64_t Resources::generation() {
  return S().generation;
}

std::unique_ptr<TextAsset> TextAsset::Load(std::string_view path, std::string& error) {
  const std::string file = Resources::FileOf(path, {".txt", ".json"});
  if (file.empty()) return nullptr;
  auto text = Resources::ReadFile(file);
  if (!text) {
    error = "cannot read " + file;
    return nullptr;
  }
  return std::make_unique<TextAsset>(TextAsset{std::string(path), std::move(*text)});
}

}  // namespace engine
