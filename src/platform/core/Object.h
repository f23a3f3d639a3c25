#pragma once

#include <memory>

namespace engine {

// Shared by an object and every Ref to it; flips to dead when the object goes.
struct LifeToken {
  bool alive = true;
};

// Base of entities and components: anything a Ref may point at. A Ref to a
// destroyed object reads as empty, so stale references are safe everywhere.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() {
    if (life_) life_->alive = false;
  }

  // Created on first use: most blocks are never referenced and pay nothing.
  const std::shared_ptr<LifeToken>& Life() const {
    if (!life_) life_ = std::make_shared<LifeToken>();
    return life_;
  }

 private:
  mutable std::shared_ptr<LifeToken> life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object), life_(object ? object->Life() : nullptr) {}
  template <class U>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return life_ && life_->alive ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
