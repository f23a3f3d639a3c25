/*
 * Opens a message window from a template, fills in its two labels by child name and records the
 * text in the notice history. The checks come first, so a failed Show creates no window and
 * records nothing.
 */
#include "ui/BrumoraMessageBox.h"

#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/NoticeHistory.h"

void BrumoraMessageBox::Fields(engine::FieldVisitor& v) {
  v("MessageBoxWindow", MessageBoxWindow);
}

namespace {

// A missing label costs only its text and a warning; the window still opens.
void Write(engine::Entity* window, const char* child, const std::string& text) {
  engine::Entity* e = window->Find(child);
  engine::Text* label = e ? e->GetComponent<engine::Text>() : nullptr;
  if (label)
    label->text = text;
  else
    engine::Log::Warning("message box: the window has no \"", child, "\" label");
}

}  // namespace

engine::Entity* BrumoraMessageBox::Show(const std::string& Header, const std::string& Message) {
  engine::Entity* canvas = scene()->Find("Canvas");
  if (!MessageBoxWindow || !canvas) {
    engine::Log::Warning("message box \"", Header, "\" not shown: ",
                         MessageBoxWindow ? "no Canvas in the scene" : "no window template");
    return nullptr;
  }
  // Keeps the template's own rotation; the place is set below through the anchored position, where
  // there is a RectTransform.
  engine::Entity* window = engine::Instantiate(*MessageBoxWindow, {0, 0, 0},
                                               MessageBoxWindow->rotation(), canvas, scene());
  if (auto* rect = window->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {0, 0};
  Write(window, "Header", Header);
  Write(window, "Description", Message);
  // Recorded only once the window exists: "Saved" and "Done" are kept as "Saved: Done".
  NoticeHistory::Add(Header + ": " + Message);
  return window;
}
