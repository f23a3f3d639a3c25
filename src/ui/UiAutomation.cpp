/*
 * Copies the popup history into a JSON array, which is still written, empty, when there are no
 * notices.
 */
#include "ui/UiAutomation.h"

#include <string>

#include "ui/PopupManager.h"

void UiAutomation::Dump(const engine::Scene&, engine::JsonValue& dump) {
  engine::JsonValue list = engine::JsonValue::MakeArray();
  for (const std::string& text : PopupManager::history()) list.Push(engine::JsonValue(text));
  dump.Set("notices", std::move(list));
}
