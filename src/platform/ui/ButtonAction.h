#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/Object.h"

namespace engine {

// A button's click authored in data, the way an interface designer wires it:
//   {"type": "ButtonAction", "target": "Canvas/Menu", "call": "CreateNewWorld.CreateWorld"}
// runs that operation on the component of that class on the target entity (the
// button's own entity when no target is given). A module's registration
// function lists what a click may call:
//   BRUMORA_REGISTER_BUTTON_OPERATION(MenuWindowManager, OpenCredits);
class ButtonAction : public Component {
 public:
  Ref<Entity> target;
  std::string call;

  // Runs the operation on an entity; false when the entity lacks the component.
  using Operation = std::function<bool(Entity&)>;
  static void RegisterOperation(std::string name, Operation operation);
  template <class T, auto Op>
  static void Register(std::string name) {
    RegisterOperation(std::move(name), [](Entity& e) {
      T* c = e.GetComponent<T>();
      if (c) (c->*Op)();
      return c != nullptr;
    });
  }
  // An operation on the one instance `find` gives (a registered service of
  // the scene), wherever the button that runs it sits.
  template <class T, auto Op>
  static void RegisterOnInstance(std::string name, T* (*find)()) {
    RegisterOperation(std::move(name), [find](Entity&) {
      T* c = find();
      if (c) (c->*Op)();
      return c != nullptr;
    });
  }
  static bool IsKnown(const std::string& name);

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  // Runs the operation now; false (logged) when there is nothing to run it on.
  bool Invoke();
};

// Registers T::Op under "T.Op", the name a ButtonAction's "call" gives.
#define BRUMORA_REGISTER_BUTTON_OPERATION(T, Op) \
  ::engine::ButtonAction::Register<T, &T::Op>(#T "." #Op)

}  // namespace engine
