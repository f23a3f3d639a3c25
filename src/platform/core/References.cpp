/*
 * Keeps one process-wide table from C++ type to a display name and a resolver, which turns an
 * authored name into an untyped pointer.
 */
#include "platform/core/References.h"

#include <unordered_map>

namespace engine {
namespace {

struct Kind {
  std::string name;
  References::Resolver resolve;
};

std::unordered_map<std::type_index, Kind>& Kinds() {
  static std::unordered_map<std::type_index, Kind> kinds;
  return kinds;
}

}  // namespace

void References::Add(std::type_index type, std::string kindName, Resolver resolve) {
  // Registering a type again replaces its earlier name and resolver.
  Kinds().insert_or_assign(type, Kind{std::move(kindName), std::move(resolve)});
}

const void* References::Resolve(std::type_index type, std::string_view name, bool& known) {
  auto it = Kinds().find(type);
  known = it != Kinds().end();
  // A null result is ambiguous alone; known tells an unregistered type from a name its resolver
  // did not find.
  return known ? it->second.resolve(name) : nullptr;
}

std::string References::KindName(std::type_index type) {
  auto it = Kinds().find(type);
  return it == Kinds().end() ? std::string(type.name()) : it->second.name;
}

}  // namespace engine
