/*
 * Opens the privacy policy on a click, using the address already in PrivacyURL or else the one
 * from GameSettings; if both are empty, the click does nothing.
 */
#include "persistence/PrivacyPolicy.h"

#include "persistence/GameSettings.h"
#include "platform/app/OpenUrl.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"

BRUMORA_COMPONENT(PrivacyPolicy)

void PrivacyPolicy::Fields(engine::FieldVisitor& v) {
  v("PrivacyURL", PrivacyURL);
}

void PrivacyPolicy::Awake() {
  if (PrivacyURL.empty()) PrivacyURL = GameSettings::Get("privacy_url");
}

void PrivacyPolicy::OnUrlClicked() {
  if (!PrivacyURL.empty()) engine::OpenURL(PrivacyURL);
}
