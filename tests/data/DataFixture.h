#pragma once

#include <string>

#include "platform/core/Resources.h"

namespace datatest {

// The build's copy of the game's assets. Set once: changing the root empties
// the asset cache that the game's catalogue points into.
inline void UseGameAssets() {
  const std::string root = std::string(BRUMORA_TEST_ASSETS) + "/resources";
  if (engine::Resources::root() != root) engine::Resources::SetRoot(root);
}

}  // namespace datatest
