/*
 * Fills a drop-down with the engine's quality levels and passes the player's pick back, while
 * Follow polls for changes made elsewhere.
 */
#include "ui/QualityManager.h"

#include "platform/core/Entity.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Dropdown.h"

void QualityManager::Awake() {
  engine::Dropdown* d = GetComponent<engine::Dropdown>();
  if (!d) return;
  d->ClearOptions();
  d->AddOptions(engine::QualitySettings::names());
  d->SetValueWithoutNotify(engine::QualitySettings::GetQualityLevel());
  engine::Ref<QualityManager> self(this);
  // Looks itself up through the Ref on each call, so a null one is skipped.
  d->onValueChanged.AddListener([self](int) {
    if (QualityManager* q = self.get()) q->OnQualityChange();
  });
}

void QualityManager::OnQualityChange() {
  if (engine::Dropdown* d = GetComponent<engine::Dropdown>())
    engine::QualitySettings::SetQualityLevel(d->value());
}

void QualityManager::Follow() {
  engine::Dropdown* d = GetComponent<engine::Dropdown>();
  const int level = engine::QualitySettings::GetQualityLevel();
  // Set silently, so following the level does not run OnQualityChange.
  if (d && d->value() != level) d->SetValueWithoutNotify(level);
}
