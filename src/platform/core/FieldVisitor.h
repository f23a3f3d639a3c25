#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {

class Entity;
class Component;
class FieldVisitor;

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
concept HasFields = requires(T t, class FieldVisitor& v) {
  t.Fields(v);
};
}  // namespace detail

// Walks a component's authored fields. A component lists them once:
//   void Fields(FieldVisitor& v) override { v("hardness", hardness); v("block", block); }
// and every loader (templates, scenes) is a visitor.
//   - plain values: bool, int, float, string, Vector2, Vector3, Color, enums (as int)
//   - const T*: an asset by path or a catalogue record by name (see References)
//   - Ref<Entity> / Ref<SomeComponent>: an entity of the same template or scene by path
//   - std::vector of any of these; structs with their own Fields(FieldVisitor&)
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  template <class T>
  void operator()(std::string_view name, T& field) {
    if constexpr (std::is_enum_v<T>) {
      int v = int(field);
      Value(name, v);
      field = T(v);
    } else if constexpr (detail::IsVector<T>::value) {
      size_t count = field.size();
      if (BeginList(name, count)) {
        field.resize(count);
        for (auto& element : field) (*this)(std::string_view(), element);
        EndList();
      }
    } else if constexpr (std::is_pointer_v<T>) {
      using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
      const void* p = field;
      Reference(name, typeid(Target), p);
      field = static_cast<T>(p);
    } else if constexpr (detail::IsRef<T>::value) {
      using Target = typename detail::IsRef<T>::Target;
      EntityReference(name, [&field](Entity* e) { return AssignRef<Target>(field, e); });
    } else if constexpr (detail::HasFields<T>) {
      if (BeginObject(name)) {
        field.Fields(*this);
        EndObject();
      }
    } else {
      Value(name, field);
    }
  }

  virtual void Value(std::string_view name, bool& v) = 0;
  virtual void Value(std::string_view name, int& v) = 0;
  virtual void Value(std::string_view name, float& v) = 0;
  virtual void Value(std::string_view name, std::string& v) = 0;
  virtual void Value(std::string_view name, Vector2& v) = 0;
  virtual void Value(std::string_view name, Vector3& v) = 0;
  virtual void Value(std::string_view name, Color& v) = 0;
  virtual void Reference(std::string_view name, std::type_index type, const void*& target) = 0;
  // assign returns false when the entity lacks the wanted component.
  virtual void EntityReference(std::string_view name, std::function<bool(Entity*)> assign) = 0;
  // A list field; count in: current size, out: size to make. False: leave as is.
  virtual bool BeginList(std::string_view name, size_t& count) = 0;
  virtual void EndList() = 0;
  virtual bool BeginObject(std::string_view name) = 0;
  virtual void EndObject() = 0;

 private:
  template <class Target>
  static bool AssignRef(Ref<Target>& field, Entity* e);
};

}  // namespace engine

#include "platform/core/Entity.h"

namespace engine {

template <class Target>
bool FieldVisitor::AssignRef(Ref<Target>& field, Entity* e) {
  if constexpr (std::is_same_v<Target, Entity>) {
    field = e;
    return true;
  } else {
    Target* c = e ? e->GetComponent<Target>() : nullptr;
    field = c;
    return !e || c;
  }
}

}  // namespace engine
