/*
 * Starts a skin lookup for the name written on a button: Awake hooks the click, and OnClickSkin
 * hands the name to the SkinController and restarts its sequence.
 */
#include "player/SkinChanger.h"

#include "data/PlayerManager.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/SkinController.h"

void SkinChanger::Fields(engine::FieldVisitor& v) {
  v("SkinManager", SkinManager);
}

void SkinChanger::Awake() {
  if (auto* button = GetComponent<engine::Button>()) {
    // The listener holds a Ref and checks it, in case the click arrives after this component is
    // gone.
    engine::Ref<SkinChanger> self(this);
    button->onClick.AddListener([self] {
      if (SkinChanger* changer = self.get()) changer->OnClickSkin();
    });
  }
}

void SkinChanger::OnClickSkin() {
  SkinController* skin = SkinManager.get();
  if (!skin)
    if (engine::Entity* player = PlayerManager::player.get())
      skin = player->GetComponent<SkinController>();
  engine::Entity* label = entity()->Find("Text");
  const auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
  if (!skin || !text) return;
  skin->SkinName = text->text;
  // A name the player chose shows that it is being looked up.
  if (!skin->force_skin) {
    // Set before StartSequence, which can fail at once and show the failure panel itself.
    if (engine::Entity* e = skin->Loading_GO.get()) e->SetActive(true);
    if (engine::Entity* e = skin->Success_GO.get()) e->SetActive(false);
    if (engine::Entity* e = skin->Failure_GO.get()) e->SetActive(false);
  }
  skin->StartSequence();
}
