/*
 * Turns touches and the mouse into pointer events on interface entities. Process() finds the
 * topmost entity under each pointer, then runs Hover, Press, Move and Release in that order,
 * keeping a PointerState per pointer id between calls. Hits land on graphics, but events go to the
 * nearest entity at or above the hit that handles them, so a label can pass a press to its button.
 * Handlers may destroy or disable things, so targets kept between events are held as Refs and read
 * again before use.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InterfaceWalk.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

// hooks is a bit mask; a component handling one of the bits is enough.
bool Catches(const Component* c, uint32_t hooks) {
  return (c->hooks() & hooks) != 0 && c->isActiveAndEnabled();
}

// The first entity from e upwards with a live component handling one of the hooks.
Entity* FindHandler(Entity* e, uint32_t hooks) {
  for (; e; e = e->parent())
    for (const auto& c : e->components())
      if (Catches(c.get(), hooks)) return e;
  return nullptr;
}

void Send(Entity* target, Hook hook, PointerEventData& data) {
  // Callers pass on search results and expired references unchecked; null means there is nobody to
  // tell.
  if (!target) return;
  // Handlers may destroy components or the entity: hold references, not pointers.
  std::vector<Ref<Component>> handlers;
  for (const auto& c : target->components())
    if (Catches(c.get(), hook)) handlers.emplace_back(c.get());
  for (const Ref<Component>& ref : handlers) {
    Component* c = ref.get();
    // An earlier handler in this loop may have destroyed or disabled this one.
    if (!c || !c->isActiveAndEnabled()) continue;
    switch (hook) {
      case kHookPointerDown:
        c->OnPointerDown(data);
        break;
      case kHookPointerUp:
        c->OnPointerUp(data);
        break;
      case kHookPointerEnter:
        c->OnPointerEnter(data);
        break;
      case kHookPointerExit:
        c->OnPointerExit(data);
        break;
      case kHookPointerClick:
        c->OnPointerClick(data);
        break;
      case kHookBeginDrag:
        c->OnBeginDrag(data);
        break;
      case kHookDrag:
        c->OnDrag(data);
        break;
      case kHookEndDrag:
        c->OnEndDrag(data);
        break;
      case kHookDrop:
        c->OnDrop(data);
        break;
      default:
        break;
    }
  }
}

// Stops at the nearest active Selectable even if it is not interactable; Press() makes that
// decision.
Selectable* SelectableOf(Entity* e) {
  for (; e; e = e->parent())
    for (Selectable* s : e->GetComponents<Selectable>())
      if (s->isActiveAndEnabled()) return s;
  return nullptr;
}

constexpr uint32_t kDragHooks = kHookBeginDrag | kHookDrag | kHookEndDrag;

}  // namespace

std::vector<Entity*> EventSystem::RaycastAll(Vector2 p) {
  std::vector<Entity*> hits;
  WalkInterface(scene_, [&](const InterfaceElement& e) {
    if (!e.blocksRaycasts || !e.screen.Contains(p) || (e.clipped && !e.clip.Contains(p))) return;
    for (const Graphic* g : e.entity->GetComponents<Graphic>())
      if (g->raycastTarget && g->enabled()) {
        // Returns after the first match, so an entity with several graphics is listed once.
        hits.push_back(e.entity);
        return;
      }
  });
  // The walk goes in drawing order, bottom to top; callers want the topmost first.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

Entity* EventSystem::Top(Vector2 screen) {
  const std::vector<Entity*> hits = RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front();
}

void EventSystem::SetSelected(Entity* entity) {
  if (selected_.get() == entity) return;
  Ref<Entity> old = selected_;
  // Stored before the callbacks run, so a handler that asks or selects again sees the new state.
  selected_ = entity;
  if (Entity* e = old.get())
    for (Selectable* s : e->GetComponents<Selectable>()) s->SetSelected(false);
  // Deselecting the old entity may have selected something else; then this one must not be marked.
  if (entity && selected_.get() == entity)
    for (Selectable* s : entity->GetComponents<Selectable>()) s->SetSelected(true);
}

void EventSystem::Hover(PointerState& st, Entity* hit) {
  Entity* target = FindHandler(hit, kHookPointerEnter | kHookPointerExit);
  // Moving between parts of one widget finds the same handler, so no exit and enter are sent.
  if (st.data.pointerEnter.get() == target) return;
  Entity* old = st.data.pointerEnter.get();
  st.data.pointerEnter = target;
  Send(old, kHookPointerExit, st.data);
  Send(target, kHookPointerEnter, st.data);
}

void EventSystem::Press(PointerState& st, Entity* hit) {
  PointerEventData& d = st.data;
  d.pressPosition = d.position;
  d.rawPointerPress = hit;
  d.eligibleForClick = true;
  d.dragging = false;
  Selectable* selectable = SelectableOf(hit);
  // Pressing empty space or a widget that is not interactable clears the selection.
  SetSelected(selectable && selectable->IsInteractable() ? selectable->entity() : nullptr);
  Entity* down = FindHandler(hit, kHookPointerDown);
  // Click and drag targets are fixed at the press; Release() compares against this one.
  st.click = FindHandler(hit, kHookPointerClick);
  st.drag = FindHandler(hit, kDragHooks);
  // Without a pointer-down handler the click target counts as pressed, so it still gets the
  // pointer-up.
  st.press = down ? down : st.click.get();
  d.pointerPress = st.press;
  d.pointerDrag = st.drag;
  st.pressed = true;
  Send(down, kHookPointerDown, d);
}

void EventSystem::Move(PointerState& st) {
  PointerEventData& d = st.data;
  Entity* drag = st.drag.get();
  if (!drag) return;
  // Movement below the threshold is not yet a drag, so a slightly shaky tap remains a click.
  if (!d.dragging && Vector2::Distance(d.position, d.pressPosition) >= dragThreshold) {
    d.dragging = true;
    Send(drag, kHookBeginDrag, d);
    // A drag taken over by another handler (a scroll view under a button) ends the press.
    if (st.press && st.press.get() != drag) {
      Send(st.press.get(), kHookPointerUp, d);
      // Cleared so that Release() does not send a second pointer-up. When press and drag share an
      // entity, this branch is skipped and the click stays possible.
      st.press = nullptr;
      d.pointerPress = nullptr;
      d.eligibleForClick = false;
    }
    // The first drag event covers the whole way from the press, so the content does not lag by the
    // threshold. With a threshold of 10, a press at x 100 moving to 104 and then 112 starts with a
    // delta of 12, not 8.
    d.delta = d.position - d.pressPosition;
  }
  // Read again from st, as the begin-drag handler may have destroyed the target.
  if (d.dragging && (d.delta.x != 0 || d.delta.y != 0)) Send(st.drag.get(), kHookDrag, d);
}

void EventSystem::Release(PointerState& st, Entity* hit) {
  PointerEventData& d = st.data;
  Send(st.press.get(), kHookPointerUp, d);
  Entity* click = FindHandler(hit, kHookPointerClick);
  // Clicks need press and release to find the same handler: pressing a button's label and
  // releasing on its background counts, sliding off to another button does not.
  if (d.eligibleForClick && click && click == st.click.get()) Send(click, kHookPointerClick, d);
  if (d.dragging) {
    // The drop goes to what lies under the pointer, before the end of the drag and before the
    // reset below, so its handler can still read pointerDrag.
    Send(FindHandler(hit, kHookDrop), kHookDrop, d);
    Send(st.drag.get(), kHookEndDrag, d);
  }
  st.pressed = false;
  st.press = st.click = st.drag = nullptr;
  d.pointerPress = d.rawPointerPress = d.pointerDrag = nullptr;
  d.dragging = false;
  d.eligibleForClick = false;
}

void EventSystem::Process() {
  // A selected entity that was hidden or is about to go loses the selection before any input is
  // handled.
  if (Entity* sel = selected_.get(); sel && (!sel->activeInHierarchy() || sel->destroyPending()))
    SetSelected(nullptr);
  bool mouseTouch = false;
  const std::vector<Touch> touches = Input::touches();
  for (const Touch& t : touches) {
    if (t.id == Input::kMouseId) mouseTouch = true;
    PointerState& st = pointers_[t.id];
    PointerEventData& d = st.data;
    d.pointerId = t.id;
    if (t.began) {
      // The press is handled where the touch started, before moving to its current position. A
      // quick touch that began, moved and ended between two calls thus still goes through press,
      // move and release in order.
      d.position = t.startPosition;
      d.delta = {};
      Entity* hit = Top(t.startPosition);
      d.pointerCurrentRaycast = hit;
      Hover(st, hit);
      Press(st, hit);
    }
    d.delta = t.position - d.position;
    d.position = t.position;
    Entity* hit = Top(t.position);
    d.pointerCurrentRaycast = hit;
    Hover(st, hit);
    if (st.pressed) Move(st);
    if (t.ended) {
      if (st.pressed) Release(st, hit);
      // A lifted finger is gone; the mouse stays and keeps hovering.
      if (t.id != Input::kMouseId) {
        // Sends the exit event before the state is erased, or the widget would stay in its hovered
        // look.
        Hover(st, nullptr);
        pointers_.erase(t.id);
      }
    }
  }
  // With no touches at all, the mouse just hovers; with a button down it arrives as a touch above.
  if (!mouseTouch && touches.empty() && Input::mousePresent()) {
    PointerState& st = pointers_[Input::kMouseId];
    st.data.pointerId = Input::kMouseId;
    const Vector2 p = Input::mousePosition();
    st.data.delta = p - st.data.position;
    st.data.position = p;
    Entity* hit = Top(p);
    st.data.pointerCurrentRaycast = hit;
    Hover(st, hit);
  }
}

std::vector<Entity*> EventSystem::FindElements(std::string_view name) {
  std::vector<Entity*> out;
  WalkInterface(scene_, [&](const InterfaceElement& e) {
    if (e.visible() && e.entity->name() == name) out.push_back(e.entity);
  });
  return out;
}

std::vector<Entity*> EventSystem::FindElementsByText(std::string_view text) {
  auto reads = [text](const Entity* e) {
    for (const Text* t : e->GetComponents<Text>())
      if (t->enabled() && t->text == text) return true;
    return false;
  };
  std::vector<Entity*> out;
  WalkInterface(scene_, [&](const InterfaceElement& e) {
    if (!e.visible()) return;
    // A label inside an element that already counts is that element, not another one.
    if (e.entity->parent() && std::find(out.begin(), out.end(), e.entity->parent()) != out.end())
      return;
    bool match = reads(e.entity);
    // Looks at direct children only, so a button whose label reads "Play" is returned itself, and
    // its label is then skipped by the test above.
    for (size_t i = 0; !match && i < e.entity->childCount(); ++i) {
      const Entity* child = e.entity->GetChild(i);
      match = child->activeSelf() && reads(child);
    }
    if (match) out.push_back(e.entity);
  });
  return out;
}

}  // namespace engine
