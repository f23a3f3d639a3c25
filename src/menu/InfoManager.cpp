/*
 * Fetches a text over HTTP and shows it in a panel once it has arrived. Start sends the request,
 * the callback stores the answer in the shared Download, and CheckCode, repeated every second,
 * passes it to ShowText and then stops itself. The callback holds the Download weakly, so an
 * answer that comes after this component is gone is dropped.
 */
#include "menu/InfoManager.h"

#include "data/GameSettings.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "platform/web/HttpClient.h"

InfoManager::InfoManager() = default;
InfoManager::~InfoManager() = default;

void InfoManager::Fields(engine::FieldVisitor& v) {
  v("Url", Url);
}

void InfoManager::Start() {
  if (Url.empty()) Url = GameSettings::Get("info_text_url");
  if (Url.empty()) return;
  client_ = engine::HttpClient::Current();
  // Without a current client the component makes its own, which CheckCode then has to poll for the
  // answer to arrive.
  if (!client_) {
    ownClient_ = std::make_unique<engine::HttpClient>();
    client_ = ownClient_.get();
  }
  webHost = std::make_shared<Download>();
  std::weak_ptr<Download> download = webHost;
  webHost->id = client_->GetText(Url, [download](const engine::HttpResult& result) {
    auto d = download.lock();
    if (!d) return;
    d->done = true;
    d->ok = result.ok();
    d->text = result.body;
    // Nothing else needs the text: say so once a run, not at every visit to the menu.
    static bool told = false;
    if (!result.ok() && !told) {
      told = true;
      engine::Log::Info("the menu shows no information text (harmless: nothing else needs it): ",
                        result.error);
    }
  });
  InvokeRepeating("CheckCode", 1, 1, [this] { CheckCode(); });
}

void InfoManager::OnDestroy() {
  if (client_ && webHost && !webHost->done) client_->Cancel(webHost->id);
}

void InfoManager::CheckCode() {
  if (ownClient_) ownClient_->Poll();
  if (!webHost || !webHost->done) return;
  if (webHost->ok) ShowText(webHost->text);
  // Stops after the first answer, even a failed one, so the download is not tried again.
  CancelInvoke("CheckCode");
}

bool InfoManager::ShowText(const std::string& text) {
  size_t characters = 0;
  // Skips UTF-8 continuation bytes (10xxxxxx) to count characters, not bytes: "é€" is 5 bytes but
  // 2 characters, too short to show.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++characters;
  if (characters <= 2 || entity()->childCount() == 0) return false;
  engine::Entity* panel = entity()->GetChild(0);
  panel->SetActive(true);
  engine::Entity* label = panel->Find("Text");
  auto* t = label ? label->GetComponent<engine::Text>() : nullptr;
  if (!t) return false;
  t->text = text;
  return true;
}
