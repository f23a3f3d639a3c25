#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Callbacks.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;

// A one-line text entry. Focus (a tap on it) starts the system's text input,
// the soft keyboard on phones; typed text is added up to characterLimit
// characters (0: no limit), Backspace removes the last character, Return or a
// tap elsewhere ends the edit (onEndEdit). The placeholder shows while empty.
class InputField : public Selectable {
 public:
  int characterLimit = 0;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  Callbacks<const std::string&> onValueChanged;
  Callbacks<const std::string&> onEndEdit;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnSelect() override;
  void OnDeselect() override;

  const std::string& text() const { return text_; }
  // Cut to the limit; onValueChanged when it changes.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  bool isFocused() const { return focused_; }

 private:
  std::string Limit(std::string text) const;
  void Refresh();

  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
