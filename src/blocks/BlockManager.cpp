/*
 * Runs the breaking of a block from press to drop. A press within reach starts the break and
 * switches on a ticker component, which calls back every frame to lower the remaining hardness and
 * deepen the crack. The break ends either in CancelBreaking, which restores the block, or in
 * DestroyBlock, which wears the tool, drops the item and removes the entity. isBreaking guards the
 * pointer and frame handlers, so late events on an idle block do nothing.
 */
#include "blocks/BlockManager.h"

#include <cstdint>
#include <memory>
#include <string>

#include "economy/AnalyticsEvents.h"
#include "blocks/BlockBreakTicker.h"
#include "blocks/BuildManager.h"
#include "player/PlayerAnimation.h"
#include "data/Block.h"
#include "data/GUITouchingManager.h"
#include "data/PlayerManager.h"
#include "data/Tool.h"
#include "inventory/DroppedItemsManager.h"
#include "inventory/ItemManager.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "camera/ZoomCamera.h"

namespace {

constexpr const char* kOverlay = "Sprites/BlockBreaking/break_texture";

void ZoomOn() {
  if (ZoomCamera* zoom = ZoomCamera::zoomCamera.get()) zoom->SwitchON();
}

void ZoomOff() {
  if (ZoomCamera* zoom = ZoomCamera::zoomCamera.get()) zoom->SwitchOFF();
}

// Clears both flags because the side chosen at the start is not remembered.
void StopBreakingAnimation() {
  PlayerAnimation::SetBool("DestroyLeft", false);
  PlayerAnimation::SetBool("DestroyRight", false);
}

}  // namespace

void BlockManager::Fields(engine::FieldVisitor& v) {
  v("block", block);
  v("showDestroyTexture", showDestroyTexture);
}

void BlockManager::Start() {
  normalEfficiency = 1;
  hardness = currentHardness = block ? block->hardness : 0;
  // Every block shares the same pictures: look them up once per asset cache.
  struct Shared {
    // Starts at the largest value so that the first block finds a mismatch and loads the pictures.
    uint64_t generation = ~uint64_t(0);
    const engine::Material* breaking = nullptr;
    const engine::Material* normal = nullptr;
    std::vector<const engine::Sprite*> phases;
  };
  static Shared shared;
  // Points into a function static, so the pointer outlives every block.
  sharedPhases_ = &shared.phases;
  if (shared.generation != engine::Resources::generation()) {
    shared.generation = engine::Resources::generation();
    shared.breaking = engine::Resources::Load<engine::Material>("other/BreakingBlock");
    shared.normal = engine::Resources::Load<engine::Material>("other/NormalBlock");
    shared.phases.clear();
    for (int i = 0; i < 10; ++i)
      shared.phases.push_back(engine::Resources::Load<engine::Sprite>(
          "Sprites/BlockBreaking/destroy_stage_" + std::to_string(i)));
  }
  breakingMaterial = shared.breaking;
  normalMaterial = shared.normal;
  // The crack pictures are handed over when a break starts: idle blocks,
  // nearly all of them, keep no list of their own.
}

BuildManager* BlockManager::Hand() {
  engine::Entity* player = PlayerManager::player.get();
  return player ? player->GetComponent<BuildManager>() : nullptr;
}

void BlockManager::OnMouseDown() {
  Press();
}

void BlockManager::OnMouseEnter() {
  Press();
}

void BlockManager::OnMouseUp() {
  if (isBreaking) CancelBreaking();
}

void BlockManager::OnMouseExit() {
  if (isBreaking) CancelBreaking();
}

// Ignores presses on the interface, without a player or out of reach. The distance is compared
// squared and includes z: with kReach 2 the limit is 4, so an offset of (1.5, 1) gives 3.25 and
// starts a break, while (2, 0.5) gives 4.25 and does not.
void BlockManager::Press() {
  if (GUITouchingManager* gui = GUITouchingManager::touchManager.get())
    if (gui->IsPointerOverUIObject()) return;
  engine::Entity* player = PlayerManager::player.get();
  if (!player) return;
  // A finger that has just placed a block must not start breaking the blocks it touches next.
  if (const BuildManager* hand = Hand(); hand && hand->TouchHasBuilt()) return;
  const engine::Vector3 d = entity()->position() - player->position();
  if (d.x * d.x + d.y * d.y + d.z * d.z <= kReach * kReach) StartBreaking();
}

// Can run twice for one touch, so the crack list, the overlay and the ticker are each made only if
// absent.
void BlockManager::StartBreaking() {
  ZoomOn();
  if (engine::Entity* player = PlayerManager::player.get()) {
    if (entity()->position().x > player->position().x)
      PlayerAnimation::SetBool("DestroyRight", true);
    else
      PlayerAnimation::SetBool("DestroyLeft", true);
  }
  if (showDestroyTexture) {
    if (destroyPhases.empty() && sharedPhases_) destroyPhases = *sharedPhases_;
    if (auto* renderer = GetComponent<engine::SpriteRenderer>())
      renderer->SetMaterial(breakingMaterial);
    // A press and the pointer's entry come with one touch: keep one overlay.
    if (!destroyTexture) {
      if (const auto* tmpl = engine::Resources::Load<engine::EntityTemplate>(kOverlay)) {
        const engine::Vector3 p = entity()->position();
        // The tiny z offset keeps the overlay off the block's own depth. As a child of the block
        // it also sits in the block's part of the scene.
        destroyTexture =
            engine::Instantiate(*tmpl, {p.x, p.y, p.z - 0.00001f}, tmpl->rotation(), entity());
      }
    }
  }
  isBreaking = true;
  Tick(true);
}

// Only a tool of the block's effective kind speeds things up; any other item, or none, gives the
// normal rate. With hardness 2, an effectivness of 4 breaks the block in 0.5 seconds instead of 2.
float BlockManager::BreakingRate() const {
  const BuildManager* hand = Hand();
  const auto* tool = hand ? dynamic_cast<const Tool*>(hand->selectedItem) : nullptr;
  if (tool && block && tool->tool == block->effectiveTool)
    return normalEfficiency * float(tool->effectivness);
  return normalEfficiency;
}

// The first band below f gives the stage: 0.95 gives 0, 0.55 passes the 0.5 band and gives 4, and
// 0.1 or less gives 9, negative shares included.
int BlockManager::CrackStage(float f) {
  if (f > 0.97f) return -1;
  static constexpr float kBands[] = {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
  for (int k = 0; k < 9; ++k)
    if (f > kBands[k]) return k;
  return 9;
}

// The ticker is disabled rather than removed, so a later press on the same block reuses it.
void BlockManager::Tick(bool on) {
  if (!on) {
    if (engine::Component* t = ticker_.get()) t->SetEnabled(false);
    return;
  }
  if (!ticker_) ticker_ = entity()->AddComponent<BlockBreakTicker>();
  ticker_->SetEnabled(true);
}

void BlockManager::BreakingFrame() {
  if (!isBreaking) return;
  // Polling the button ends the break even when no release event reached this block.
  if (!engine::Input::GetMouseButton(0)) {
    isBreaking = false;
    CancelBreaking();
    return;
  }
  currentHardness -= engine::Time::deltaTime * BreakingRate();
  // The test on hardness prevents a division by zero. A block of zero hardness still breaks in its
  // first frame through the check at the end.
  if (showDestroyTexture && hardness > 0) {
    const int k = CrackStage(currentHardness / hardness);
    engine::Entity* overlay = destroyTexture.get();
    auto* renderer = overlay ? overlay->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (k >= 0 && renderer && size_t(k) < destroyPhases.size() && destroyPhases[k])
      renderer->SetSprite(destroyPhases[k]);
  }
  if (currentHardness <= 0) DestroyBlock();
}

// Puts back the full hardness, so an interrupted break keeps no progress.
void BlockManager::CancelBreaking() {
  ZoomOff();
  currentHardness = hardness;
  StopBreakingAnimation();
  if (showDestroyTexture) {
    if (auto* renderer = GetComponent<engine::SpriteRenderer>())
      renderer->SetMaterial(normalMaterial);
    if (engine::Entity* overlay = destroyTexture.get()) overlay->scene()->Destroy(overlay);
    // Emptying the reference lets the next break create a new overlay.
    destroyTexture = nullptr;
  }
  isBreaking = false;
  Tick(false);
}

// Touches only blocks with a break under way, since cancelling also switches off the zoom and the
// player's animation.
void BlockManager::CancelBreakingAt(engine::Vector2 point) {
  for (engine::Collider2D* collider : engine::Physics2D::OverlapPointAll(point))
    if (auto* manager = collider->entity()->GetComponent<BlockManager>())
      if (manager->isBreaking) manager->CancelBreaking();
}

void BlockManager::DestroyBlock() {
  ZoomOff();
  StopBreakingAnimation();
  // Cleared early so that a pointer leaving the block afterwards does not cancel a finished break.
  isBreaking = false;
  if (BuildManager* hand = Hand()) {
    ItemManager* slot = hand->selectedSlot.get();
    // Any tool loses one from its slot's amount, whether or not it suits the block; other items
    // are not used up.
    if (slot && dynamic_cast<const Tool*>(hand->selectedItem)) {
      slot->amount -= 1;
      slot->UpdateAmount();
    }
  }
  DropItem();
  AnalyticsEvents::CountBlockDestroyed();
  if (PlayerManager* manager = PlayerManager::playerManager.get()) manager->playBreakSound();
  entity()->scene()->Destroy(entity());
}

// A block that needs its effective tool still breaks without it but leaves nothing behind.
void BlockManager::DropItem() {
  if (!block) return;
  if (!block->dropWithoutEffectiveTool) {
    const BuildManager* hand = Hand();
    const auto* tool = hand ? dynamic_cast<const Tool*>(hand->selectedItem) : nullptr;
    if (!tool || tool->tool != block->effectiveTool) return;
  }
  if (DroppedItemsManager* drops = DroppedItemsManager::manager.get())
    drops->dropItem(block, entity()->position());
}
