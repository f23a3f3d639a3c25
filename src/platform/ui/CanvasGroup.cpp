/*
 * Walks from the entity up through its parents; one enabled group with interactable off is enough
 * to refuse input.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/Entity.h"

namespace engine {

bool CanvasGroup::InteractableAt(const Entity* entity) {
  for (const Entity* e = entity; e; e = e->parent())
    for (const CanvasGroup* g : e->GetComponents<CanvasGroup>())
      if (g->enabled() && !g->interactable) return false;
  return true;
}

}  // namespace engine
