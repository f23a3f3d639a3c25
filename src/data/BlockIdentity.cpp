/*
 * Finds the block name in a template's data by walking from its root node to the root of each base
 * in turn; the first text found wins.
 */
#include "data/BlockIdentity.h"

#include <memory>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/EntityTemplate.h"

std::optional<std::string> BlockIdentity::AuthoredBlockName(const engine::EntityTemplate& tmpl) {
  bool found = false;
  // An instance node's entries patch the template it builds on: look there after.
  for (const engine::TemplateNode* node = &tmpl.root(); node;
       node = node->base ? &node->base->root() : nullptr) {
    for (const auto& data : node->components) {
      if (!data.type) continue;
      // The class is tested on a throwaway instance, which is freed at the end of each round.
      std::unique_ptr<engine::Component> probe = data.type->Create();
      if (!dynamic_cast<BlockIdentity*>(probe.get())) continue;
      found = true;
      const engine::JsonValue* name = data.fields.Find("block");
      // A block component without a text here still counts as found, but a base may supply the
      // name.
      if (name && name->IsString()) return name->AsString();
    }
  }
  return found ? std::optional<std::string>(std::string()) : std::nullopt;
}
