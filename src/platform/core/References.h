#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

// How an authored reference by name becomes a pointer: sprites and templates by
// asset path, catalogue records by their name. Each kind registers once.
class References {
 public:
  using Resolver = std::function<const void*(std::string_view)>;

  template <class T>
  static void Register(std::string kindName, std::function<const T*(std::string_view)> resolve) {
    Add(typeid(T), std::move(kindName),
        [resolve = std::move(resolve)](std::string_view name) -> const void* {
          return resolve(name);
        });
  }
  // nullptr when nothing of that name exists; known is false for an unregistered kind.
  static const void* Resolve(std::type_index type, std::string_view name, bool& known);
  static std::string KindName(std::type_index type);

 private:
  static void Add(std::type_index type, std::string kindName, Resolver resolve);
};

}  // namespace engine
