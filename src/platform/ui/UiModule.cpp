/*
 * Registers the interface's concrete component classes with the component registry, one macro call
 * for each class. The shared bases Selectable and Graphic are not in the list, only classes built
 * on them such as Slider, Toggle and Text.
 */
#include "platform/ui/UiModule.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonAction.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace engine {

// The classes are named without a namespace, so the calls have to stay inside engine. A class
// added here also needs its header included above.
void RegisterUiModule() {
  BRUMORA_REGISTER_COMPONENT(Button);
  BRUMORA_REGISTER_COMPONENT(ButtonAction);
  BRUMORA_REGISTER_COMPONENT(Canvas);
  BRUMORA_REGISTER_COMPONENT(CanvasGroup);
  BRUMORA_REGISTER_COMPONENT(CanvasScaler);
  BRUMORA_REGISTER_COMPONENT(Dropdown);
  BRUMORA_REGISTER_COMPONENT(Image);
  BRUMORA_REGISTER_COMPONENT(InputField);
  BRUMORA_REGISTER_COMPONENT(Joystick);
  BRUMORA_REGISTER_COMPONENT(RawImage);
  BRUMORA_REGISTER_COMPONENT(RectMask2D);
  BRUMORA_REGISTER_COMPONENT(RectTransform);
  BRUMORA_REGISTER_COMPONENT(ScrollView);
  BRUMORA_REGISTER_COMPONENT(Slider);
  BRUMORA_REGISTER_COMPONENT(Text);
  BRUMORA_REGISTER_COMPONENT(Toggle);
  BRUMORA_REGISTER_COMPONENT(VerticalLayoutGroup);
}

}  // namespace engine
