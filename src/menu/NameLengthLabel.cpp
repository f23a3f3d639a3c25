/*
 * Keeps a label showing an input field's character count against its limit. Update compares the
 * field's text with the text last shown and rewrites the label only when they differ.
 */
#include "menu/NameLengthLabel.h"

#include "platform/core/FieldVisitor.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace {
// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): an accented letter stored in
// two bytes counts as 1.
size_t CodePoints(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

void NameLengthLabel::Fields(engine::FieldVisitor& v) {
  v("input", input);
  v("limitColor", limitColor);
}

std::string NameLengthLabel::Describe(size_t characters, int limit) {
  const std::string count = std::to_string(characters) + " / " + std::to_string(limit);
  if (int(characters) < limit) return count;
  return count + ": a name has at most " + std::to_string(limit) + " characters";
}

void NameLengthLabel::Start() {
  // The authored colour has to be saved before the first Refresh, which puts it back below the
  // limit; started_ holds Refresh off until then.
  if (auto* label = GetComponent<engine::Text>()) normalColor_ = label->color;
  started_ = true;
  Refresh();
}

void NameLengthLabel::Update() {
  const engine::InputField* field = input.get();
  if (field && field->text() != shown_) Refresh();
}

void NameLengthLabel::Refresh() {
  const engine::InputField* field = input.get();
  auto* label = GetComponent<engine::Text>();
  if (!field || !label || !started_) return;
  shown_ = field->text();
  if (field->characterLimit <= 0) {
    label->text.clear();
    return;
  }
  const size_t n = CodePoints(shown_);
  label->text = Describe(n, field->characterLimit);
  label->color = int(n) >= field->characterLimit ? limitColor : normalColor_;
}
