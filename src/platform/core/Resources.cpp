/*
 * Turns asset paths into file bytes, parsed JSON or cached objects. A typed load goes to LoadAny,
 * which answers from the cache or runs the loader registered for that type; loaders can in turn
 * read through Read and ReadJson, which search the roots in order. Roots, loaders, cache, error
 * texts and the generation counter share one State. Changing the roots empties the cache, so
 * pointers to loaded assets last only until the generation changes.
 */
#include "platform/core/Resources.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_map>

#include "platform/core/Log.h"

namespace engine {
namespace {

struct LoaderEntry {
  std::string kindName;
  std::function<std::shared_ptr<void>(std::string_view, std::string&)> load;
};

struct State {
  std::vector<std::string> roots{"assets/resources"};
  std::unordered_map<std::type_index, LoaderEntry> loaders;
  // Keyed by type as well as path, so one path can be loaded as several kinds. A shared_ptr<void>
  // made from a shared_ptr<T> still destroys the object as a T.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
  std::map<std::string, std::string, std::less<>> errors;
  uint64_t generation = 0;
};

State& S() {
  static State state;
  return state;
}

// Takes over rw and closes it whether the read succeeds or fails.
std::optional<std::string> ReadAndClose(SDL_RWops* rw, const std::string& file, std::string* error,
                                        size_t maxBytes) {
  // The size is only a hint: a folder opens too and claims to be huge.
  const Sint64 size = SDL_RWsize(rw);
  std::string bytes;
  // Reserves only for a believable size, under 64 MiB; a larger or unknown one is still read, with
  // the string growing as needed.
  if (size > 0 && size < (Sint64(1) << 26)) bytes.reserve(std::min(size_t(size), maxBytes));
  char chunk[16384];
  while (bytes.size() < maxBytes) {
    // Each request is cut to what the limit leaves: with maxBytes 20000 the first asks for 16384
    // bytes and, if that is filled, the next for 3616.
    const size_t got = SDL_RWread(rw, chunk, 1, std::min(sizeof chunk, maxBytes - bytes.size()));
    if (got == 0) break;
    bytes.append(chunk, got);
  }
  SDL_RWclose(rw);
  // Short of its size before the limit: the read failed (a folder, an I/O error).
  if (size >= 0 && bytes.size() < std::min(size_t(size), maxBytes)) {
    if (error) *error = "cannot read " + file;
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

void Resources::SetRoot(std::string root) {
  S().roots.assign(1, std::move(root));
  ClearCache();
}

void Resources::AddRoot(std::string root) {
  auto& roots = S().roots;
  // A root already listed keeps its place in the search order, and the cache and generation stay
  // as they are.
  if (std::find(roots.begin(), roots.end(), root) != roots.end()) return;
  roots.push_back(std::move(root));
  ClearCache();  // what was missing may be found now
}

// The list starts with one root, SetRoot leaves exactly one and AddRoot only appends, so front()
// has an element to return.
const std::string& Resources::root() {
  return S().roots.front();
}

// Opens the name exactly as given, without the roots or the asset path check. On success error is
// left untouched.
std::optional<std::string> Resources::ReadFile(const std::string& file, std::string* error,
                                               size_t maxBytes) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) {
    if (error) *error = "no file " + file;
    return std::nullopt;
  }
  return ReadAndClose(rw, file, error, maxBytes);
}

std::optional<AssetFile> Resources::ReadIfPresent(std::string_view path,
                                                  const std::vector<std::string>& extensions,
                                                  std::string& error, size_t maxBytes) {
  // Read tells a missing file from a failed one by whether error is empty, so old text must not
  // remain here.
  error.clear();
  // Asset paths never climb out of the asset folder.
  if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos) {
    error = "not an asset path: '" + std::string(path) + "'";
    return std::nullopt;
  }
  for (const std::string& root : S().roots) {
    // Every extension is tried in one root before the next root: with roots A and B and .txt,
    // .json the order is A.txt, A.json, B.txt, B.json.
    for (const std::string& ext : extensions) {
      std::string file = root + "/" + std::string(path) + ext;
      SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
      if (!rw) continue;
      auto bytes = ReadAndClose(rw, file, &error, maxBytes);
      // A file that opens but cannot be read ends the search with its error, rather than letting a
      // later root's file take its place.
      if (!bytes) return std::nullopt;
      return AssetFile{std::move(file), std::move(*bytes)};
    }
  }
  return std::nullopt;
}

std::optional<AssetFile> Resources::Read(std::string_view path,
                                         const std::vector<std::string>& extensions,
                                         std::string& error, size_t maxBytes) {
  auto asset = ReadIfPresent(path, extensions, error, maxBytes);
  // A filled error means a bad path or a failed read, and is passed on as it is.
  if (asset || !error.empty()) return asset;
  error = "no file " + root() + "/" + std::string(path);
  // Builds a list such as "no file assets/resources/Data/x.txt or .json".
  for (size_t i = 0; i < extensions.size(); ++i) error += (i == 0 ? "" : " or ") + extensions[i];
  return std::nullopt;
}

std::optional<JsonValue> Resources::ReadJson(std::string_view path, std::string& error) {
  auto asset = Read(path, {".json"}, error);
  if (!asset) return std::nullopt;
  auto parsed = ParseJson(asset->bytes);
  if (auto* e = std::get_if<JsonParseError>(&parsed)) {
    error = asset->file + ": " + e->ToString();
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
  // The cached pointer may be null: an earlier failure is answered here without running the loader
  // or logging again, until ClearCache.
  if (cached != s.cache.end()) return cached->second.get();
  auto loader = s.loaders.find(type);
  if (loader == s.loaders.end()) {
    // Nothing is cached on this path, so a loader registered later can still serve the same asset.
    Log::Error("no loader for assets of type ", type.name(), " (", path, ")");
    return nullptr;
  }
  std::string error;
  std::shared_ptr<void> asset = loader->second.load(path, error);
  if (!asset) {
    if (error.empty()) error = "not found";
    Log::Error("cannot load ", loader->second.kindName, " '", path, "': ", error);
    // Keyed by path alone, so a failure of the same path under another type overwrites this text.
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

// Frees the cached assets, so pointers handed out by Load dangle afterwards. Holders compare
// generation() with the value they saved to know when to load again.
void Resources::ClearCache() {
  S().cache.clear();
  S().errors.clear();
  ++S().generation;
}

uint64_t Resources::generation() {
  return S().generation;
}

std::unique_ptr<TextAsset> TextAsset::Load(std::string_view path, std::string& error) {
  // Within one root a .txt file wins over a .json file of the same name.
  auto asset = Resources::Read(path, {".txt", ".json"}, error);
  if (!asset) return nullptr;
  return std::make_unique<TextAsset>(TextAsset{std::string(path), std::move(asset->bytes)});
}

}  // namespace engine
