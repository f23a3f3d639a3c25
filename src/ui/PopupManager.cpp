/*
 * Shows queued notices one at a time: each slides in, rests and slides out. ShowPopup only queues
 * and records a notice; Update does the showing, with one timer shared by the three stages and
 * flags that tell which stage is running.
 */
#include "ui/PopupManager.h"

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/NoticeHistory.h"


void PopupManager::Fields(engine::FieldVisitor& v) {
  v("Popup", Popup);
  v("popup_text", popup_text);
  v("popup_image", popup_image);
  v("blank", blank);
}

void PopupManager::Awake() {
  popup_manager = this;
}

const std::vector<std::string>& PopupManager::history() {
  return NoticeHistory::All();
}

void PopupManager::ShowPopup(const std::string& text, const engine::Sprite* sprite) {
  // A missing sprite becomes the blank one here, so Update can assign the image unchecked.
  popup_list.push_back(PopUpData{text, sprite ? sprite : blank});
  NoticeHistory::Add(text);
}

void PopupManager::ShowPopup(const std::string& text) {
  ShowPopup(text, blank);
}

float PopupManager::Ease(float s) {
  // A smooth step with flat ends: 0.5 gives 0.5. A last frame may overshoot: 1.2 gives about
  // 1.106, clamped to 1 so the popup stops at its mark.
  const float e = s * s * s * (s * (6 * s - 15) + 10);
  return engine::Clamp(e, 0, 1);
}

void PopupManager::Slide(float from, float to) {
  t = Ease(timer / rolling_duration);
  if (!Popup) return;
  if (auto* rect = Popup->GetComponent<engine::RectTransform>())
    rect->anchoredPosition.x = from + (to - from) * t;
}

void PopupManager::Update() {
  if (!popup_list.empty() && !is_showing) {
    is_showing = true;
    // The notice stays at the front of the queue until it has slid out; ShowPopup adds behind it.
    const PopUpData& notice = popup_list.front();
    if (popup_text) popup_text->text = notice.text;
    if (popup_image) popup_image->sprite = notice.sprite;
  }
  if (!is_showing) return;
  const float dt = engine::Time::deltaTime;

  // Slide in.
  if (!has_rolled_out && !has_showed && !has_rolled_in) {
    timer += dt;
    Slide(from_position, to_position);
    if (timer < rolling_duration) return;
    has_rolled_out = true;
    timer = 0;
  }
  // Rest; the frame that ended the slide counts here too.
  if (!has_showed && !has_rolled_in) {
    timer += dt;
    if (timer >= showing_duration) {
      has_showed = true;
      timer = 0;
    }
  }
  // Slide out, then make room for the next notice.
  if (has_rolled_out && has_showed && !has_rolled_in) {
    timer += dt;
    Slide(to_position, from_position);
    if (timer >= rolling_duration) {
      // Erased only now; the next notice starts in the following Update, when is_showing is false
      // again.
      if (!popup_list.empty()) popup_list.erase(popup_list.begin());
      timer = 0;
      is_showing = has_rolled_out = has_showed = has_rolled_in = false;
    }
  }
}
