/*
 * Holds a chosen index into options, shows it in the caption and builds the open list out of
 * entities on demand. A click toggles between Show() and Hide(); each row and the full-screen
 * blocker carry a DropdownItem that reports back through Choose(). The list and blocker sit under
 * the root canvas, not under this entity, so this class must destroy them itself. Value changes
 * pass through Clean(), which keeps the index within the options.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DropdownItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

void Dropdown::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v("options", options);
  v("value", value_);
  v("captionText", captionText);
  v("itemHeight", itemHeight);
  v("itemFontSize", itemFontSize);
  v("listSprite", listSprite);
  v("listColor", listColor);
  v("itemColor", itemColor);
  v("chosenItemColor", chosenItemColor);
  v("itemTextColor", itemTextColor);
}

void Dropdown::Awake() {
  Selectable::Awake();
  // value_ may come straight from data, so it is clamped here and the caption filled, without
  // telling listeners.
  SetValueWithoutNotify(value_);
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The list is not a child of this entity, so it would stay on screen after the control is
  // disabled.
  Hide();
}

void Dropdown::OnDestroy() {
  Hide();
}

int Dropdown::Clean(int v) const {
  // With no options the index is 0, as clamp needs an upper bound not below the lower one. With
  // three options, 7 becomes 2 and -1 becomes 0.
  return options.empty() ? 0 : std::clamp(v, 0, int(options.size()) - 1);
}

void Dropdown::SetValueWithoutNotify(int v) {
  value_ = Clean(v);
  RefreshShownValue();
}

void Dropdown::SetValue(int v) {
  const int clean = Clean(v);
  // Compared after clamping: asking for 9 when the last option, 2, is already chosen notifies
  // nobody.
  if (clean == value_) return;
  SetValueWithoutNotify(clean);
  onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
  options.insert(options.end(), more.begin(), more.end());
  // The index stays, but the caption may change: the first options added to an empty list make
  // option 0 appear.
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // Index 0 with no options fails this test and clears the caption.
  if (Text* caption = captionText.get())
    caption->text = value_ < int(options.size()) ? options[size_t(value_)] : "";
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  if (isExpanded())
    Hide();
  else
    Show();
}

void Dropdown::Choose(int index) {
  // Closes first, so listeners of onValueChanged already find the list closed.
  Hide();
  if (index >= 0) SetValue(index);
}

void Dropdown::Hide() {
  if (Entity* e = list_.get()) e->scene()->Destroy(e);
  if (Entity* e = blocker_.get()) e->scene()->Destroy(e);
  // Cleared at once, so isExpanded() is false right after this call, whatever Destroy() leaves for
  // later.
  list_ = nullptr;
  blocker_ = nullptr;
}

void Dropdown::Show() {
  // Calling Show() on an open list rebuilds it, picking up changed options.
  Hide();
  Canvas* canvas = Canvas::RootOf(entity());
  const RectTransform* own = GetComponent<RectTransform>();
  if (!canvas || !own || options.empty()) return;
  Scene* s = entity()->scene();
  Entity* root = canvas->entity();
  const RectLayout layout = own->Layout();
  const Rect r = ToScreenRect(layout);
  const float scale = canvas->scaleFactor();

  // Catches taps around the list and closes it.
  Entity* blocker = s->CreateEntity("Blocker", root);
  blocker->AddComponent<RectTransform>()->Stretch();
  // Fully transparent, yet still hit: RaycastAll() tests raycastTarget, not colour.
  blocker->AddComponent<Image>()->color = {0, 0, 0, 0};
  auto* outside = blocker->AddComponent<DropdownItem>();
  outside->owner = this;
  outside->index = -1;

  const float pad = 4;
  const float height = float(options.size()) * itemHeight + 2 * pad;
  Entity* list = s->CreateEntity("Dropdown List", root);
  auto* listRect = list->AddComponent<RectTransform>();
  // r is in pixels and sizeDelta in canvas units, hence the division by scale.
  listRect->sizeDelta = {r.width / scale, height};
  // Three items of 40 make 128 units, or 192 pixels at scale 1.5. On a 720-pixel-high screen a
  // control ending at 500 has room below (692); one ending at 600 does not (792), so the list
  // opens above.
  const bool below = r.yMax() + height * scale <= Canvas::screenSize().y;
  // The pivot is the list's top edge when it hangs below the control and its bottom edge when it
  // stands above.
  listRect->pivot = {0, below ? 1.0f : 0.0f};
  listRect->SetScreenPosition({r.x, below ? r.yMax() : r.y});
  auto* back = list->AddComponent<Image>();
  back->sprite = listSprite;
  back->type = Image::Type::kSliced;
  back->borderScale = pad / back->border;  // the frame as wide as the items' inset
  back->color = listColor;

  const Text* caption = captionText.get();
  const int fontSize = itemFontSize > 0 ? itemFontSize : caption ? caption->fontSize : 24;
  for (size_t i = 0; i < options.size(); ++i) {
    Entity* item = s->CreateEntity("Item " + std::to_string(i) + ": " + options[i], list);
    auto* rt = item->AddComponent<RectTransform>();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {-2 * pad, itemHeight};
    // Rows hang from the list's top edge: with items of 40, rows 0, 1 and 2 start at -4, -44 and
    // -84.
    rt->anchoredPosition = {0, -pad - float(i) * itemHeight};
    item->AddComponent<Image>()->color = int(i) == value_ ? chosenItemColor : itemColor;
    auto* pick = item->AddComponent<DropdownItem>();
    pick->owner = this;
    pick->index = int(i);

    Entity* label = s->CreateEntity("Item Label", item);
    auto* lr = label->AddComponent<RectTransform>();
    lr->Stretch();
    lr->sizeDelta = {-16, 0};
    auto* text = label->AddComponent<Text>();
    text->text = options[i];
    text->fontSize = fontSize;
    text->alignment = Text::Anchor::kMiddleLeft;
    text->wrap = false;
    text->color = itemTextColor;
    // Lets the hit fall on the row's own image behind the label.
    text->raycastTarget = false;
  }
  blocker_ = blocker;
  list_ = list;
}

}  // namespace engine
