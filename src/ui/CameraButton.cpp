/*
 * Turns a button tap into a camera operation chosen by a string. Awake connects the tap to Invoke,
 * which looks the string up in a fixed table and runs the function found there on the target
 * entity.
 */
#include "ui/CameraButton.h"

#include <functional>
#include <map>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "ui/Manager.h"
#include "ui/ZoomScript.h"

BRUMORA_COMPONENT(CameraButton)

namespace {

using Call = std::function<bool(engine::Entity&)>;

// Builds a table entry from a component type and one of its methods. The entry returns false when
// the entity has no such component, which is how Invoke learns that nothing ran.
template <class T, void (T::*Op)()>
Call Bind() {
  return [](engine::Entity& e) {
    T* c = e.GetComponent<T>();
    if (c) (c->*Op)();
    return c != nullptr;
  };
}

// Built on first use and then shared. Keys must match `call` exactly, case included: "ZoomIN" for
// ZoomScript but "ZoomIn" for Manager.
const std::map<std::string, Call>& Calls() {
  static const std::map<std::string, Call> calls = {
      {"ZoomScript.ZoomIN", Bind<ZoomScript, &ZoomScript::ZoomIN>()},
      {"ZoomScript.ZoomOut", Bind<ZoomScript, &ZoomScript::ZoomOut>()},
      {"Manager.ZoomIn", Bind<Manager, &Manager::ZoomIn>()},
      {"Manager.ZoomOut", Bind<Manager, &Manager::ZoomOut>()},
      {"Manager.Up", Bind<Manager, &Manager::Up>()},
      {"Manager.Down", Bind<Manager, &Manager::Down>()},
      {"Manager.Right", Bind<Manager, &Manager::Right>()},
      {"Manager.Left", Bind<Manager, &Manager::Left>()},
  };
  return calls;
}

}  // namespace

void CameraButton::Fields(engine::FieldVisitor& v) {
  v("target", target);
  v("call", call);
}

void CameraButton::Awake() {
  // An unknown name only warns here; the tap is still connected, and each one logs again in
  // Invoke.
  if (!IsKnownCall(call))
    engine::Log::Warning("button ", entity()->name(), ": no camera operation '", call, "'");
  if (auto* button = GetComponent<engine::Button>()) {
    engine::Ref<CameraButton> self(this);
    button->onClick.AddListener([self] {
      if (self) self->Invoke();
    });
  }
}

bool CameraButton::Invoke() {
  auto it = Calls().find(call);
  // Without a target, or once it is gone, the operation runs on the button's own entity.
  engine::Entity* e = target ? target.get() : entity();
  if (it == Calls().end() || !it->second(*e)) {
    engine::Log::Warning("button ", entity()->name(), ": '", call, "' has nothing to run on ",
                         e->name());
    return false;
  }
  return true;
}

bool CameraButton::IsKnownCall(const std::string& call) {
  return Calls().count(call) != 0;
}
