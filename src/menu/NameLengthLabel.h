#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {
class InputField;
}  // namespace engine

// Under a world's name field: how many characters the name has of the most it
// may have, so a name cut at the limit is seen to be cut.
class NameLengthLabel : public engine::Component {
 public:
  engine::Ref<engine::InputField> input;
  engine::Color limitColor{0.62f, 0.12f, 0.08f, 1};

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  // "7 / 32", and at the limit a word that the name ends there.
  static std::string Describe(size_t characters, int limit);

 private:
  void Refresh();

  std::string shown_;
  bool started_ = false;
  engine::Color normalColor_;
};
