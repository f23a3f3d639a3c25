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

// The game's assets found by path under one root folder: "Prefabs/Grass" is
// <root>/Prefabs/Grass.json, a sprite <root>/Sprites/.../name.png. Each kind
// of asset registers its loader; loads are cached for the program's life.
class Resources {
 public:
  static void SetRoot(std::string root);
  static const std::string& root();
  // The file of an asset: the first of the extensions that exists, else "".
  static std::string FileOf(std::string_view path, const std::vector<std::string>& extensions);
  static std::optional<std::string> ReadFile(const std::string& file);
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
