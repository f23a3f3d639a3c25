#pragma once

#include <string>

namespace engine {
class Sprite;
}

// One queued notice.
struct PopUpData {
  std::string text;
  const engine::Sprite* sprite = nullptr;  // never null once queued
};
