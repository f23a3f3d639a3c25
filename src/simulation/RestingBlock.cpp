#include "simulation/RestingBlock.h"

#include <vector>

#include "inventory/DroppedItemsManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

// Sits on a block that others rest on and tells them when it goes.
class SupportWatch : public engine::Component {
 public:
  std::vector<engine::Ref<RestingBlock>> resting;

  void OnDestroy() override {
    for (const engine::Ref<RestingBlock>& ref : resting) {
      RestingBlock* block = ref.get();
      // Blocks going with it (a torch broken with its wall, the scene closing) need no look.
      if (!block || block->entity()->destroyPending()) continue;
      block->Invoke(RestingBlock::kSupportTimer, 0, [block] { block->SupportGone(); });
    }
  }
};

void RestingBlock::RestOn(engine::Entity* support) {
  if (!support) return;
  SupportWatch* watch = support->GetComponent<SupportWatch>();
  if (!watch) watch = support->AddComponent<SupportWatch>();
  std::erase_if(watch->resting, [](const engine::Ref<RestingBlock>& r) { return !r; });
  watch->resting.emplace_back(this);
}

void RestingBlock::PopOff(const Item* item, engine::Vector3 at) {
  engine::Entity* self = entity();
  if (self->destroyPending()) return;
  if (DroppedItemsManager* drops = DroppedItemsManager::manager.get(); drops && item)
    drops->dropItem(item, at);
  self->scene()->Destroy(self);
}
