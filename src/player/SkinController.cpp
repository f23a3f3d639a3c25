/*
 * Looks up a player skin by name, downloads it and puts it on SkinMaterial. ChangeSkin starts a
 * lookup, and the answers drive the rest: Finished checks each picture and requests the next, from
 * face to skin, until the skin is applied at once when force_skin is set or offered as a preview
 * for ApplySkin. A problem that ends the lookup goes through Fail, which restores the default
 * skin. sequence_ and requests_ tie answers to the lookup that asked, so an older lookup cannot
 * change the result of a newer one.
 */
#include "player/SkinController.h"

#include "data/GameSettings.h"
#include "data/PlayerManager.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ButtonAction.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/web/HttpClient.h"
#include "platform/web/UrlPathSegment.h"

namespace {

constexpr const char* kFacePath = "/api/v1/skin/download/face/";
constexpr const char* kSkinPath = "/api/v1/skin/download/skin/";

SkinController* PlayersSkin() {
  engine::Entity* player = PlayerManager::player.get();
  return player ? player->GetComponent<SkinController>() : nullptr;
}

void Show(const engine::Ref<engine::Entity>& e, bool shown) {
  if (engine::Entity* entity = e.get()) entity->SetActive(shown);
}

// Whether a downloaded picture has a size the service's answer may have.
std::string CheckSize(const engine::Picture::Size& size, bool skin) {
  if (skin) {
    // Skins need an exact size because SetSkin copies a fixed 64 x 32 pixels; a face is shown
    // whole, so any size up to the limit will do.
    if (size.width == 64 && (size.height == 32 || size.height == 64)) return "";
    return "a skin must be 64 x 32 or 64 x 64 pixels";
  }
  if (size.width >= 1 && size.height >= 1 && size.width <= SkinController::kMaxFaceSide &&
      size.height <= SkinController::kMaxFaceSide)
    return "";
  return "a face must be at most 256 x 256 pixels";
}

}  // namespace

// The skin window's controls sit on the interface, far from the player.
SkinController::SkinController() = default;
SkinController::~SkinController() = default;

void SkinController::RegisterButtonOperations() {
  using Skin = SkinController;
  // PlayersSkin is passed as a function, not called, so no player need exist yet when the buttons
  // are registered.
  engine::ButtonAction::RegisterOnInstance<Skin, &Skin::OnSkinNameEnetered>(
      "SkinController.OnSkinNameEnetered", PlayersSkin);
  engine::ButtonAction::RegisterOnInstance<Skin, &Skin::ApplySkin>("SkinController.ApplySkin",
                                                                   PlayersSkin);
  engine::ButtonAction::RegisterOnInstance<Skin, &Skin::OpenSkinWindow>(
      "SkinController.OpenSkinWindow", PlayersSkin);
  engine::ButtonAction::RegisterOnInstance<Skin, &Skin::CloseSkinWindow>(
      "SkinController.CloseSkinWindow", PlayersSkin);
}

void SkinController::Fields(engine::FieldVisitor& v) {
  v("SkinMaterial", SkinMaterial);
  v("SkinName", SkinName);
  v("OrvikSkin", OrvikSkin);
  v("currentAvatarImage", currentAvatarImage);
  v("newAvatarImage", newAvatarImage);
  v("Failure_GO", Failure_GO);
  v("Success_GO", Success_GO);
  v("Loading_GO", Loading_GO);
  v("skin_name_inputfield", skin_name_inputfield);
  v("force_skin", force_skin);
  v("SkinWindow", SkinWindow);
  v("downloadTimeout", downloadTimeout);
  v("maxDownloadBytes", maxDownloadBytes);
}

void SkinController::Awake() {
  // Return in the name field confirms it, as the look-up control does.
  if (engine::InputField* field = skin_name_inputfield.get()) {
    engine::Ref<SkinController> self(this);
    // Editing can also end without a confirmation, so the key is checked before a lookup starts.
    field->onEndEdit.AddListener([self](const std::string&) {
      const bool confirmed =
          engine::Input::GetKeyDown("Return") || engine::Input::GetKeyDown("Keypad Enter");
      if (SkinController* skin = self.get(); skin && confirmed) skin->OnSkinNameEnetered();
    });
  }
}

void SkinController::OnDestroy() {
  CancelDownloads();
  // The material outlives the scene: it must not keep a picture freed with us.
  if (SkinMaterial && skinSprite_ && SkinMaterial->mainTexture() == skinSprite_.get())
    SkinMaterial->SetMainTexture(OrvikSkin);
}

std::string SkinController::Host() {
  // Trailing slashes go because the paths begin with one; otherwise the address would hold two in
  // a row.
  std::string host = GameSettings::Get("skin_host");
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host;
}

void SkinController::StartSequence() {
  // The default skin shows during the download, unlike a typed name, which keeps the current skin
  // until its outcome is known.
  SetSkin(OrvikSkin);
  ChangeSkin();
}

// Only records the name; the lookup starts with StartSequence or ChangeSkin. A missing name
// becomes an empty SkinName but stays missing in storedName_.
void SkinController::LoadStoredSkin(const std::optional<std::string>& name) {
  SkinName = name.value_or("");
  force_skin = true;
  storedName_ = name;
}

void SkinController::OpenSkinWindow() {
  Show(SkinWindow, true);
}

void SkinController::CloseSkinWindow() {
  Show(SkinWindow, false);
}

void SkinController::OnSkinNameEnetered() {
  // Both the flag and the loading panel are set before ChangeSkin, since Fail may run inside it
  // and picks its panel by force_skin.
  force_skin = false;
  SkinName = skin_name_inputfield ? skin_name_inputfield->text() : std::string();
  ShowPanels(true, false, false);
  ChangeSkin();
}

void SkinController::ShowPanels(bool loading, bool success, bool failure) {
  Show(Loading_GO, loading);
  Show(Success_GO, success);
  Show(Failure_GO, failure);
}

void SkinController::CancelDownloads() {
  // Ids belong to the client that issued them; if another is current now, they are just forgotten.
  if (client_ && client_ == engine::HttpClient::Current())
    for (uint64_t id : requests_) client_->Cancel(id);
  requests_.clear();
}

void SkinController::ChangeSkin() {
  // A new lookup: whatever the last one still waits for no longer counts.
  CancelDownloads();
  // Makes callbacks of the previous lookup stale even where cancelling came too late.
  ++sequence_;
  lookupName_ = SkinName;
  faceStarted_ = false;
  if (lookupName_.empty()) {
    // No name (a new world's): the default skin, nothing to fetch.
    SetSkin(OrvikSkin);
    ShowPanels(false, false, false);
    return;
  }
  client_ = engine::HttpClient::Current();
  const std::string host = Host();
  // These checks come before any request: Fetch uses client_ and the encoded name without testing
  // them again.
  if (!client_)
    Fail("no web access in this run");
  else if (host.rfind("https://", 0) != 0)
    Fail("the skin service needs an https address (setting skin_host), not '" + host + "'");
  else if (!engine::UrlPathSegment(lookupName_))
    Fail("'" + lookupName_ + "' is not a name that can be looked up");
  else
    GetNoSkinCheck();
}

void SkinController::GetNoSkinCheck() {
  // Without a stored probe picture, face and probe are requested side by side; with one, the face
  // waits until Finished has the fresh probe.
  if (!NoSkinCheck) GetAvatar();
  Fetch(Download::kProbe);
}

void SkinController::GetAvatar() {
  faceStarted_ = true;
  Fetch(Download::kFace);
}

void SkinController::GetSkin() {
  Fetch(Download::kSkin);
}

void SkinController::Fetch(Download what) {
  // The name is one path segment whatever it holds: "/", "?", "#", spaces and
  // other letters are percent-encoded (ChangeSkin refused names that cannot be).
  const std::string segment =
      *engine::UrlPathSegment(what == Download::kProbe ? std::string(kProbeName) : lookupName_);
  const std::string url = Host() + (what == Download::kSkin ? kSkinPath : kFacePath) + segment;
  // The timeout is kept in seconds and passed in milliseconds: 10 becomes 10000.
  const engine::HttpLimits limits{long(downloadTimeout * 1000), size_t(maxDownloadBytes), 3};
  engine::Ref<SkinController> self(this);
  const uint64_t tag = sequence_;
  // Shared because the callback is built before Get returns the id it later has to erase.
  auto id = std::make_shared<uint64_t>(0);
  *id = client_->Get(url, limits, [self, tag, what, id](const engine::HttpResult& result) {
    SkinController* skin = self.get();
    if (!skin || skin->sequence_ != tag) return;  // gone, or an older lookup's answer
    std::erase(skin->requests_, *id);
    skin->Finished(what, result);
  });
  requests_.push_back(*id);
}

void SkinController::Finished(Download what, const engine::HttpResult& result) {
  const char* label = what == Download::kProbe  ? "probe face"
                      : what == Download::kFace ? "face"
                                                : "skin";
  // Transport, header, size and decoding are tried in that order, and the first problem is the one
  // reported.
  std::string problem = result.ok() ? "" : result.error;
  std::optional<engine::Picture> picture;
  if (problem.empty()) {
    // Sizes come from the header: nothing larger than a skin or face is decoded.
    const std::optional<engine::Picture::Size> size = engine::Picture::PngSize(result.body);
    problem = !size ? "the answer is not a PNG picture" : CheckSize(*size, what == Download::kSkin);
    if (problem.empty()) {
      picture = what == Download::kSkin
                    ? engine::Picture::DecodePng(result.body, 64, 64, &problem)
                    : engine::Picture::DecodePng(result.body, kMaxFaceSide, kMaxFaceSide, &problem);
      if (picture) problem.clear();
    }
  }
  if (!problem.empty()) {
    engine::Log::Warning("skin '", lookupName_, "': the ", label,
                         " could not be downloaded: ", problem);
    if (what == Download::kSkin) engine::Log::Info("skin set");
    // The probe only fills the no-skin check when the face goes its own way.
    if (what == Download::kProbe && faceStarted_) return;
    Fail(problem);
    return;
  }
  switch (what) {
    case Download::kProbe:
      NoSkinCheck = std::move(*picture);
      if (!faceStarted_) GetAvatar();
      break;
    case Download::kFace:
      downloaded_avatar = std::move(*picture);
      GetSkin();
      break;
    case Download::kSkin:
      downloaded_skin = std::move(*picture);
      // A stored skin goes on without asking; a name the player entered waits for ApplySkin.
      if (force_skin)
        ApplySkin();
      else
        showSuccess();
      break;
  }
}

void SkinController::Fail(const std::string& why) {
  engine::Log::Info("skin '", lookupName_, "': default skin (", why, ")");
  // The probe may still be on its way when the face fails; nothing waits for it any more.
  CancelDownloads();
  SetSkin(OrvikSkin);
  if (force_skin)
    ShowPanels(false, false, false);
  else
    showFailure();
}

void SkinController::ApplySkin() {
  if (downloaded_skin.empty()) return;
  SetSkin(downloaded_skin);
  faceSprite_ = engine::Sprite::FromPicture("player face", downloaded_avatar);
  ShowFace(currentAvatarImage, faceSprite_.get(), true);
  if (engine::InputField* field = skin_name_inputfield.get()) field->SetText("");
  ShowPanels(false, false, false);
  // Takes the name that was looked up, as SkinName may have changed since. Fail leaves storedName_
  // alone, so a failed download does not lose the stored name.
  storedName_ = lookupName_;
}

void SkinController::SetSkin(const engine::Sprite* skin) {
  // The material is switched before the old sprite is freed, or it would point at a freed picture.
  if (SkinMaterial) SkinMaterial->SetMainTexture(skin);
  skinSprite_.reset();
  // The default face: the front of the head of the default skin.
  ShowFace(currentAvatarImage, skin, false);
}

void SkinController::SetSkin(engine::Picture skin) {
  skin.SetFilterMode(engine::FilterMode::kPoint);
  skin.SetWrapMode(engine::WrapMode::kRepeat);
  // A 64 x 64 skin is cut to its first 32 rows, so the material gets 64 x 32 either way. The cut
  // is a new picture and needs its filter and wrap modes set again.
  if (skin.height() > 32) {
    engine::Picture upper(64, 32);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 64; ++x) upper.SetPixel(x, y, skin.GetPixel(x, y));
    upper.SetFilterMode(engine::FilterMode::kPoint);
    upper.SetWrapMode(engine::WrapMode::kRepeat);
    skin = std::move(upper);
  }
  std::unique_ptr<engine::Sprite> sprite = engine::Sprite::FromPicture("player skin", skin);
  if (SkinMaterial) SkinMaterial->SetMainTexture(sprite.get());
  skinSprite_ = std::move(sprite);  // the one before goes once nothing shows it
}

void SkinController::ShowFace(const engine::Ref<engine::RawImage>& image,
                              const engine::Sprite* face, bool whole) {
  engine::RawImage* raw = image.get();
  if (!raw) return;
  raw->picture = face;
  // A whole picture fills the image. For the cut, 8 / 64 is 0.125; the square spans rows 8 to 16
  // from the top, so its lower edge is 32 - 16 = 16 from the bottom, giving v = 0.5, with a height
  // of 0.25.
  if (whole) {
    raw->uvPosition = {0, 0};
    raw->uvSize = {1, 1};
  } else {
    // The front of the head, 8 x 8 at (8, 8) of a 64 x 32 skin; uv y runs upwards.
    raw->uvPosition = {8.0f / 64, 16.0f / 32};
    raw->uvSize = {8.0f / 64, 8.0f / 32};
  }
}

void SkinController::showFailure() {
  ShowPanels(false, false, true);
}

void SkinController::showSuccess() {
  // A sprite of its own, so the current avatar stays as it is until ApplySkin.
  previewSprite_ = engine::Sprite::FromPicture("new face", downloaded_avatar);
  ShowFace(newAvatarImage, previewSprite_.get(), true);
  ShowPanels(false, true, false);
}

bool SkinController::CompareAvatarToDeafultOrvikSkin(const engine::Picture* avatar,
                                                     const engine::Picture* NoSkin) {
  // True means different, and a missing or empty picture counts as different.
  if (!avatar || !NoSkin || avatar->empty() || NoSkin->empty()) return true;
  for (int y = 0; y < avatar->height(); ++y) {
    for (int x = 0; x < avatar->width(); ++x) {
      const engine::Rgba a = avatar->GetPixel(x, y), b = NoSkin->GetPixel(x, y);
      double sum = 0;
      const int pa[4] = {a.r, a.g, a.b, a.a}, pb[4] = {b.r, b.g, b.b, b.a};
      for (int i = 0; i < 4; ++i) {
        const double diff = (pa[i] - pb[i]) / 255.0;
        sum += diff * diff;
      }
      // The limit only absorbs rounding: one channel off by 1 already gives (1 / 255) squared,
      // about 1.5e-5.
      if (sum >= 1e-10) return true;
    }
  }
  return false;
}
