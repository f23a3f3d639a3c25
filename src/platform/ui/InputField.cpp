/*
 * Edits UTF-8 text while focused and mirrors it into the text and placeholder components. Typing
 * goes through SetText, which limits, compares, stores, refreshes and then notifies; Awake takes
 * the quiet path, so loading a field raises no event. OnSelect sets focused_ and starts the
 * system's text input, and the ways of ending the edit test that flag before they stop it.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

// Bytes of the form 10xxxxxx continue a UTF-8 character, so counting the others counts code
// points: "é" is two bytes but one character.
bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

size_t CodePoints(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if (!IsContinuation(c)) ++n;
  return n;
}

// Typed text without control characters (a name is one line).
std::string Printable(const std::string& s) {
  // Bytes from 0x80 up pass, which keeps multi-byte characters whole.
  std::string out;
  for (unsigned char c : s)
    if (c >= 0x20 && c != 0x7F) out += char(c);
  return out;
}

}  // namespace

void InputField::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v("text", text_);
  v("characterLimit", characterLimit);
  v("textComponent", textComponent);
  v("placeholder", placeholder);
}

void InputField::Awake() {
  Selectable::Awake();
  SetTextWithoutNotify(text_);
}

std::string InputField::Limit(std::string s) const {
  if (characterLimit <= 0 || CodePoints(s) <= size_t(characterLimit)) return s;
  // Stops at the first byte of the character over the limit, so none is split: "aéb" with limit 2
  // breaks at i = 3 and leaves "aé".
  size_t kept = 0, i = 0;
  for (; i < s.size(); ++i) {
    if (!IsContinuation(static_cast<unsigned char>(s[i])) && kept++ == size_t(characterLimit))
      break;
  }
  s.resize(i);
  return s;
}

void InputField::Refresh() {
  if (Text* t = textComponent.get()) t->text = text_;
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::SetTextWithoutNotify(std::string text) {
  text_ = Limit(std::move(text));
  Refresh();
}

void InputField::SetText(std::string text) {
  std::string limited = Limit(std::move(text));
  // Compared after limiting, so typing into a full field raises no event.
  if (limited == text_) return;
  SetTextWithoutNotify(std::move(limited));
  onValueChanged.Invoke(text_);
}

void InputField::OnSelect() {
  if (!IsInteractable()) return;
  focused_ = true;
  Input::StartTextInput();
}

void InputField::OnDeselect() {
  if (!focused_) return;
  focused_ = false;
  Input::StopTextInput();
  onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (!focused_) return;
  if (Scene* s = scene())
    if (EventSystem* events = s->FindService<EventSystem>();
        events && events->currentSelected() == entity())
      events->SetSelected(nullptr);
  // If clearing the selection has already ended the edit, this returns at its focused_ test and
  // onEndEdit is not invoked twice.
  OnDeselect();
}

// Unlike OnDeselect, this ends text input without invoking onEndEdit.
void InputField::OnDestroy() {
  // The keyboard must not stay up for a field that is gone (a scene change).
  if (focused_) Input::StopTextInput();
  focused_ = false;
}

void InputField::Update() {
  if (!focused_) return;
  std::string next = text_;
  if (Input::GetKeyDown("Backspace") && !next.empty()) {
    // Steps back to the character's first byte: in "aé", cut goes from 2 to 1, leaving "a".
    size_t cut = next.size() - 1;
    while (cut > 0 && IsContinuation(static_cast<unsigned char>(next[cut]))) --cut;
    next.resize(cut);
  }
  next += Printable(Input::inputString());
  SetText(std::move(next));
  // Tested after SetText, so onEndEdit receives the characters typed in this same frame.
  if (Input::GetKeyDown("Return") || Input::GetKeyDown("Keypad Enter")) {
    if (EventSystem* events = scene()->FindService<EventSystem>();
        events && events->currentSelected() == entity())
      events->SetSelected(nullptr);
    else
      OnDeselect();
  }
}

}  // namespace engine
