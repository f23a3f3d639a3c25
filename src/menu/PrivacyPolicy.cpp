/*
 * Takes the link's address from the settings when none was authored, and ignores clicks while the
 * address is empty.
 */
#include "menu/PrivacyPolicy.h"

#include "data/GameSettings.h"
#include "menu/OpenLink.h"
#include "platform/core/FieldVisitor.h"

void PrivacyPolicy::Fields(engine::FieldVisitor& v) {
  v("PrivacyURL", PrivacyURL);
}

void PrivacyPolicy::Awake() {
  if (PrivacyURL.empty()) PrivacyURL = GameSettings::Get("privacy_url");
}

void PrivacyPolicy::OnUrlClicked() {
  if (!PrivacyURL.empty()) OpenLink(PrivacyURL);
}
