/*
 * Tries the platform's opener first, then a message box found in the active scene, and last a
 * popup, which leaves out the address. A box whose Show returns false passes the turn to the next
 * root.
 */
#include "menu/OpenLink.h"

#include "platform/app/OpenUrl.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "ui/BrumoraMessageBox.h"
#include "world/WorldNotices.h"

void OpenLink(const std::string& url) {
  if (engine::OpenURL(url)) return;
  const std::string message = "Nothing on this device opens links.\n" + url;
  if (engine::Scene* scene = engine::Scene::Active())
    for (const auto& root : scene->roots())
      if (auto* box = root->GetComponentInChildren<BrumoraMessageBox>(true))
        if (box->Show("Link not opened", message)) return;
  WorldNotices::ShowPopup("Nothing on this device opens links");
}
