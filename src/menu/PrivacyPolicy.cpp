#include "menu/PrivacyPolicy.h"

#include "menu/OpenLink.h"
#include "world/GameSettings.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/ButtonAction.h"

BRUMORA_COMPONENT(PrivacyPolicy)
BRUMORA_BUTTON_OPERATION(PrivacyPolicy, OnUrlClicked)

void PrivacyPolicy::Fields(engine::FieldVisitor& v) {
  v("PrivacyURL", PrivacyURL);
}

void PrivacyPolicy::Awake() {
  if (PrivacyURL.empty()) PrivacyURL = GameSettings::Get("privacy_url");
}

void PrivacyPolicy::OnUrlClicked() {
  if (!PrivacyURL.empty()) OpenLink(PrivacyURL);
}
