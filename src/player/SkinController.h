#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/image/Picture.h"

namespace engine {
class HttpClient;
struct HttpResult;
class InputField;
class Material;
class RawImage;
class Sprite;
}  // namespace engine

// The player's look: a 64 x 32 skin drawn on the body parts through one
// shared material. A name typed in the skin window (or a suggested one) is
// looked up on the skin service: its face is shown, and its skin applied when
// the player takes it; the applied name stays with the world and is fetched
// again, without asking, each time the world opens. Downloads run on the
// HTTP client's worker; a newer lookup makes every older answer stale.
class SkinController : public engine::Component {
 public:
  SkinController();
  ~SkinController() override;
  // The buttons of its window, which reach it through its registration.
  static void RegisterButtonOperations();
  static constexpr const char* kProbeName = "ffbwjfbwiebfiewbfbfi";
  static constexpr int kMaxFaceSide = 256;

  const engine::Material* SkinMaterial = nullptr;
  std::string SkinName;
  const engine::Sprite* OrvikSkin = nullptr;
  engine::Ref<engine::RawImage> currentAvatarImage;
  engine::Ref<engine::RawImage> newAvatarImage;
  std::optional<engine::Picture> NoSkinCheck;
  engine::Picture downloaded_skin;
  engine::Picture downloaded_avatar;
  engine::Ref<engine::Entity> Failure_GO;
  engine::Ref<engine::Entity> Success_GO;
  engine::Ref<engine::Entity> Loading_GO;
  engine::Ref<engine::InputField> skin_name_inputfield;
  bool force_skin = false;
  // The skin window, opened from the settings.
  engine::Ref<engine::Entity> SkinWindow;
  // What one download may take before it counts as failed.
  float downloadTimeout = 10;
  int maxDownloadBytes = 1024 * 1024;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override { StartSequence(); }
  void OnDestroy() override;

  void ChangeSkin();
  void OnSkinNameEnetered();
  void ApplySkin();
  // The default skin (a picture of the game's own).
  void SetSkin(const engine::Sprite* skin);
  // A downloaded skin: sampled nearest-neighbour, repeating at its edges; a
  // 64 x 64 skin is cut to its upper 64 x 32.
  void SetSkin(engine::Picture skin);
  void showFailure();
  void showSuccess();
  void GetNoSkinCheck();
  void GetAvatar();
  void GetSkin();
  // True when either picture is missing or a pixel within the avatar differs.
  static bool CompareAvatarToDeafultOrvikSkin(const engine::Picture* avatar,
                                              const engine::Picture* NoSkin);

  // Default skin, then the no-skin check: the first frame, and a suggested name.
  void StartSequence();
  void OpenSkinWindow();
  void CloseSkinWindow();
  // What the world loader does: this name is fetched and applied without panels.
  void LoadStoredSkin(const std::optional<std::string>& name);
  // The name the world keeps: the one last applied, else the one loaded.
  const std::optional<std::string>& storedSkinName() const { return storedName_; }
  // Downloads still running for the current lookup.
  size_t downloadsRunning() const { return requests_.size(); }
  // The host the service is reached at ("skin_host" of the settings).
  static std::string Host();

 private:
  enum class Download { kProbe, kFace, kSkin };
  void Fetch(Download what);
  void Finished(Download what, const engine::HttpResult& result);
  void Fail(const std::string& why);
  void CancelDownloads();
  void ShowPanels(bool loading, bool success, bool failure);
  void ShowFace(const engine::Ref<engine::RawImage>& image, const engine::Sprite* face, bool whole);

  uint64_t sequence_ = 0;     // the lookup answers must belong to
  std::string lookupName_;    // the name that lookup fetches
  bool faceStarted_ = false;  // its face download has begun
  std::vector<uint64_t> requests_;
  engine::HttpClient* client_ = nullptr;
  std::unique_ptr<engine::Sprite> skinSprite_, faceSprite_, previewSprite_;
  std::optional<std::string> storedName_;
};
