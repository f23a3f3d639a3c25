/*
 * Maps component names to type records in one static table; registering a name again replaces its
 * record, and an unknown name yields null.
 */
#include "platform/core/ComponentRegistry.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, ComponentType, std::less<>>& Types() {
  // Built on first use, so registration may run at any point.
  static std::map<std::string, ComponentType, std::less<>> types;
  return types;
}

}  // namespace

void ComponentRegistry::Add(ComponentType type) {
  // Copied out first because the same call below moves type away.
  std::string name = type.name();
  Types().insert_or_assign(std::move(name), std::move(type));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  auto it = Types().find(name);
  return it == Types().end() ? nullptr : &it->second;
}

}  // namespace engine
