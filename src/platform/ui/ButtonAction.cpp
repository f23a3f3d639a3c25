/*
 * Connects a button's click to an operation looked up by name in one table shared by the whole
 * program. Modules fill the table through RegisterOperation, Awake() hooks the component to the
 * Button on its entity, and Invoke() does the lookup at each click. An unknown name in Awake() is
 * therefore just a warning, and an operation registered later still runs.
 */
#include "platform/ui/ButtonAction.h"

#include <map>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

namespace engine {
namespace {

std::map<std::string, ButtonAction::Operation>& Operations() {
  // Built on first use, so registering works even during static initialisation.
  static std::map<std::string, ButtonAction::Operation> operations;
  return operations;
}

}  // namespace

void ButtonAction::RegisterOperation(std::string name, Operation operation) {
  // A name registered twice keeps the later operation.
  Operations().insert_or_assign(std::move(name), std::move(operation));
}

bool ButtonAction::IsKnown(const std::string& name) {
  return Operations().count(name) != 0;
}

void ButtonAction::Fields(FieldVisitor& v) {
  v("target", target);
  v("call", call);
}

void ButtonAction::Awake() {
  if (!IsKnown(call)) Log::Warning("button ", entity()->name(), ": no operation '", call, "'");
  if (auto* button = GetComponent<Button>()) {
    // The listener stays in the button's list if this component goes first, so it holds a Ref it
    // can test, not a bare pointer.
    Ref<ButtonAction> self(this);
    button->onClick.AddListener([self] {
      if (self) self->Invoke();
    });
  }
}

bool ButtonAction::Invoke() {
  auto it = Operations().find(call);
  Entity* on = target ? target.get() : entity();
  // The end test must come first, as it->second is valid only for a found entry.
  if (it == Operations().end() || !it->second(*on)) {
    Log::Warning("button ", entity()->name(), ": '", call, "' has nothing to run on ", on->name());
    return false;
  }
  return true;
}

}  // namespace engine
