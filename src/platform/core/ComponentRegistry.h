#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/core/Component.h"

namespace engine {

// A component class known by name to templates and scenes.
class ComponentType {
 public:
  ComponentType(std::string name, std::type_index type, uint32_t hooks,
                std::function<std::unique_ptr<Component>()> make)
      : name_(std::move(name)), type_(type), hooks_(hooks), make_(std::move(make)) {}
  const std::string& name() const { return name_; }
  std::type_index typeIndex() const { return type_; }
  uint32_t hooks() const { return hooks_; }
  std::unique_ptr<Component> Create() const { return make_(); }

 private:
  std::string name_;
  std::type_index type_;
  uint32_t hooks_;
  std::function<std::unique_ptr<Component>()> make_;
};

class ComponentRegistry {
 public:
  template <class T>
  static void Register(std::string name) {
    Add(ComponentType(std::move(name), typeid(T), Component::HooksOf<T>(),
                      [] { return std::unique_ptr<Component>(new T()); }));
  }
  static const ComponentType* Find(std::string_view name);

 private:
  static void Add(ComponentType type);
};

// Registers a component class under its own class name, the name templates and
// scenes use. Written in a module's registration function, one line a class:
//   void RegisterBlocksModule() { BRUMORA_REGISTER_COMPONENT(BlockManager); ... }
#define BRUMORA_REGISTER_COMPONENT(T) ::engine::ComponentRegistry::Register<T>(#T)

}  // namespace engine
