#include "menu/CloseWindow_Menu.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace {

// Where an entity comes in the drawing order: its sibling indices from the root.
// A child is drawn after its parent, a later sibling after an earlier one.
std::vector<size_t> DrawOrder(const engine::Entity* e) {
  std::vector<size_t> order;
  for (; e; e = e->parent()) order.push_back(e->GetSiblingIndex());
  std::reverse(order.begin(), order.end());
  return order;
}

// The frame whose Escape closed a window already (frame count and game time:
// a frame advances at least one of them).
std::pair<int64_t, double> g_escapeFrame{-1, -1};

std::pair<int64_t, double> ThisFrame() {
  return {engine::Time::frameCount, engine::Time::time};
}

}  // namespace

std::vector<CloseWindow_Menu*>& CloseWindow_Menu::Open() {
  static std::vector<CloseWindow_Menu*> open;
  return open;
}

void CloseWindow_Menu::CloseWindow() {
  entity()->SetActive(false);
}

void CloseWindow_Menu::OnEnable() {
  Open().push_back(this);
}

void CloseWindow_Menu::OnDisable() {
  auto& open = Open();
  open.erase(std::remove(open.begin(), open.end(), this), open.end());
}

void CloseWindow_Menu::OnDestroy() {
  OnDisable();
}

bool CloseWindow_Menu::IsOnTop() const {
  const std::vector<size_t> mine = DrawOrder(entity());
  for (const CloseWindow_Menu* other : Open())
    if (other != this && other->entity()->scene() == entity()->scene() &&
        DrawOrder(other->entity()) > mine)
      return false;
  return true;
}

void CloseWindow_Menu::Update() {
  if (!engine::Input::GetKeyDown("Escape") || g_escapeFrame == ThisFrame()) return;
  if (!IsOnTop()) return;
  g_escapeFrame = ThisFrame();
  CloseWindow();
}
