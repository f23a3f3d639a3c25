#pragma once

#include <string>

#include "platform/core/Component.h"

namespace engine {
class EntityTemplate;
}

// Opens a window with a header and a message in the middle of the screen.
class BrumoraMessageBox : public engine::Component {
 public:
  const engine::EntityTemplate* MessageBoxWindow = nullptr;

  void Fields(engine::FieldVisitor& v) override;

  // A new window under "Canvas" each call, kept among the notices as
  // "Header: Message"; null (and a log line) without a window template or a
  // canvas.
  engine::Entity* Show(const std::string& Header, const std::string& Message);
};
