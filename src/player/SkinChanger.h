#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class SkinController;

// A suggested-name button of the skin window: its child "Text" holds the name.
class SkinChanger : public engine::Component {
 public:
  engine::Ref<SkinController> SkinManager;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnClickSkin();
};
