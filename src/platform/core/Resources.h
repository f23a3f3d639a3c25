#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/JsonValue.h"
#include "platform/core/References.h"

namespace engine {

// A text file shipped with the game ("Worlds/skyblock", "Data/catalogue").
struct TextAsset {
  std::string path;
  std::string text;

  // <root>/<path>.txt or .json; the asset loader.
  static std::unique_ptr<TextAsset> Load(std::string_view path, std::string& error);
};

// One file of the game's assets as read: where it was found and its bytes.
struct AssetFile {
  std::string file;
  std::string bytes;
};

// The game's assets found by path under the asset roots: "Prefabs/Grass" is
// <root>/Prefabs/Grass.json, a sprite <root>/Sprites/.../name.png. Every file
// is read through SDL_RWops, so on a phone a relative root reads inside the
// app's package, where the file system cannot look. Each kind of asset
// registers its loader; loads are cached for the program's life.
class Resources {
 public:
  // The one root; forgets any added one.
  static void SetRoot(std::string root);
  // A further root searched after those before it (the tests' own scenes).
  static void AddRoot(std::string root);
  static const std::string& root();
  // The first of <root>/<path><extension> that opens, roots in order, then
  // extensions, whole or its first maxBytes. nullopt with the problem naming
  // the file in error when there is none or it cannot be read.
  static std::optional<AssetFile> Read(std::string_view path,
                                       const std::vector<std::string>& extensions,
                                       std::string& error, size_t maxBytes = std::string::npos);
  // The same for a file that may well not be there: nullopt with error left
  // empty when there is none.
  static std::optional<AssetFile> ReadIfPresent(std::string_view path,
                                                const std::vector<std::string>& extensions,
                                                std::string& error,
                                                size_t maxBytes = std::string::npos);
  // A whole file, or its first maxBytes, through SDL_RWops. nullopt (the
  // problem in error) when it cannot be opened or read.
  static std::optional<std::string> ReadFile(const std::string& file, std::string* error = nullptr,
                                             size_t maxBytes = std::string::npos);
  // The JSON document of an asset file, <root>/<path>.json; nullopt, with the
  // problem and the file in error, when it is missing, unreadable or not JSON.
  static std::optional<JsonValue> ReadJson(std::string_view path, std::string& error);

  template <class T>
  using Loader = std::function<std::unique_ptr<T>(std::string_view path, std::string& error)>;

  // kindName names the kind in messages ("sprite", "entity template").
  template <class T>
  static void RegisterLoader(std::string kindName, Loader<T> loader) {
    AddLoader(typeid(T), kindName,
              [loader = std::move(loader)](std::string_view path, std::string& error)
                  -> std::shared_ptr<void> { return std::shared_ptr<T>(loader(path, error)); });
    References::Register<T>(kindName, [](std::string_view path) { return Load<T>(path); });
  }

  // nullptr (and one log line naming the path) when missing or broken.
  template <class T>
  static const T* Load(std::string_view path) {
    return static_cast<const T*>(LoadAny(typeid(T), path));
  }
  // The problem of the last failed load of that path, for messages.
  static std::string LastError(std::string_view path);
  static void ClearCache();
  // Changes whenever the cache is emptied (a new root too): whoever keeps
  // pointers to loaded assets beyond that must load them again.
  static uint64_t generation();

 private:
  using AnyLoader = std::function<std::shared_ptr<void>(std::string_view, std::string&)>;
  static void AddLoader(std::type_index type, std::string kindName, AnyLoader loader);
  static const void* LoadAny(std::type_index type, std::string_view path);
};

}  // namespace engine
