#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {

class Dropdown;

// One option of an open drop-down list (index -1: the area around the list
// that closes it).
class DropdownItem : public Component {
 public:
  Ref<Dropdown> owner;
  int index = -1;

  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
