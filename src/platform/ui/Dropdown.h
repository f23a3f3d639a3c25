#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Callbacks.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Sprite;
class Text;

// A choice among options. A tap opens the list of options over the interface
// (below the control, or above when there is no room); choosing one sets value,
// a tap anywhere else closes the list. captionText shows the chosen option.
class Dropdown : public Selectable {
 public:
  std::vector<std::string> options;
  Ref<Text> captionText;
  float itemHeight = 40;  // canvas units
  int itemFontSize = 0;   // 0: the caption's size
  const Sprite* listSprite = nullptr;
  Color listColor{1, 1, 1, 1};
  Color itemColor{1, 1, 1, 0};
  Color chosenItemColor{0.75f, 0.85f, 1, 1};
  Color itemTextColor{0.1f, 0.1f, 0.1f, 1};
  Callbacks<int> onValueChanged;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerClick(PointerEventData& data) override;

  int value() const { return value_; }
  // Clamped to the options; onValueChanged when it changes.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  void AddOptions(const std::vector<std::string>& more);
  void ClearOptions();
  void RefreshShownValue();

  void Show();
  void Hide();
  bool isExpanded() const { return static_cast<bool>(list_); }
  // From the list: the option tapped, or -1 for a tap outside it.
  void Choose(int index);

 private:
  int Clean(int value) const;

  int value_ = 0;
  Ref<Entity> list_;
  Ref<Entity> blocker_;
};

}  // namespace engine
