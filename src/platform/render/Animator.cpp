/*
 * Loads animation controllers from JSON and plays them on an entity's descendants. Load checks the
 * whole document before handing a controller out, so the player can rely on sorted keys, positive
 * lengths and transitions that name real states. Each frame Update advances the clock, takes at
 * most one transition through Enter, and lets Pose write the track values at the current time.
 * Enter and Pose share the state pointer, the cached parts and the saved rest poses: Enter empties
 * the cache and Pose fills it again. The state pointer refers into the controller's own list, so
 * that list must not change while it plays.
 */
#include "platform/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/JsonValue.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"

namespace engine {

// Needs keys sorted by time, which Load ensures. Before the first key and after the last the value
// holds still. With keys (0, -30) and (0.25, 30), t = 0.125 gives -30 + 60 * 0.125 / 0.25 = 0.
float AnimatorController::Track::At(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().first) return keys.front().second;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].first) {
      const auto& [t0, v0] = keys[i - 1];
      const auto& [t1, v1] = keys[i];
      const float span = t1 - t0;
      return span <= 0 ? v1 : v0 + (v1 - v0) * (t - t0) / span;
    }
  }
  return keys.back().second;
}

// The first state of that name wins. The pointer is into the states vector, so adding a state can
// leave it dangling.
const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
  for (const State& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

std::unique_ptr<AnimatorController> AnimatorController::Load(std::string_view path,
                                                             std::string& error) {
  const std::optional<JsonValue> document = Resources::ReadJson(path, error);
  if (!document) return nullptr;
  const std::string where(path);  // how the messages below name the asset
  const JsonValue& json = *document;
  auto c = std::make_unique<AnimatorController>();
  const JsonValue* states = json.Find("states");
  if (!states || !states->IsObject() || states->AsObject().empty()) {
    error = where + ": needs an object of states";
    return nullptr;
  }
  for (const auto& [name, s] : states->AsObject()) {
    State state;
    state.name = name;
    if (const JsonValue* length = s.Find("length")) state.length = float(length->AsNumber(1));
    // Written as a negation so that NaN is refused too. Pose takes a remainder by the length,
    // which must not be zero.
    if (!(state.length > 0)) {
      error = where + ": state " + name + " needs a positive length";
      return nullptr;
    }
    if (const JsonValue* loop = s.Find("loop")) state.loop = loop->AsBool(true);
    if (const JsonValue* tracks = s.Find("tracks")) {
      for (const JsonValue& t : tracks->AsArray()) {
        Track track;
        if (const JsonValue* p = t.Find("path")) track.path = p->AsString();
        const JsonValue* prop = t.Find("property");
        // A track that names no property turns its part.
        const std::string property = prop ? prop->AsString() : "rotation";
        if (property == "rotation") {
          track.property = Track::Property::kRotation;
        } else if (property == "x") {
          track.property = Track::Property::kX;
        } else if (property == "y") {
          track.property = Track::Property::kY;
        } else {
          error = where + ": state " + name + ": unknown property '" + property + "'";
          return nullptr;
        }
        if (const JsonValue* keys = t.Find("keys")) {
          for (const JsonValue& k : keys->AsArray()) {
            const auto& pair = k.AsArray();
            if (pair.size() != 2 || !pair[0].IsNumber() || !pair[1].IsNumber()) {
              error = where + ": state " + name + ": a key is [time, value]";
              return nullptr;
            }
            track.keys.emplace_back(float(pair[0].AsNumber()), float(pair[1].AsNumber()));
          }
        }
        // Track::At walks the keys in time order. A stable sort keeps keys of equal time in file
        // order, which makes a step: at that very time the earlier one holds, just after it the
        // later one takes over.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        state.tracks.push_back(std::move(track));
      }
    }
    c->states.push_back(std::move(state));
  }
  const JsonValue* def = json.Find("defaultState");
  // The states were checked to be non-empty above, so there is a first one to fall back on.
  c->defaultState = def ? def->AsString() : c->states.front().name;
  if (!c->FindState(c->defaultState)) {
    error = where + ": no default state '" + c->defaultState + "'";
    return nullptr;
  }
  if (const JsonValue* transitions = json.Find("transitions")) {
    for (const JsonValue& t : transitions->AsArray()) {
      Transition tr;
      if (const JsonValue* v = t.Find("from")) tr.from = v->AsString();
      if (const JsonValue* v = t.Find("to")) tr.to = v->AsString();
      if (const JsonValue* v = t.Find("trigger")) tr.trigger = v->AsString();
      if (const JsonValue* v = t.Find("atEnd")) tr.atEnd = v->AsBool();
      if (const JsonValue* v = t.Find("when"))
        for (const auto& [param, value] : v->AsObject()) tr.when[param] = value.AsBool();
      // This runs after all states are read, so a transition may name any of them. It also means
      // Update never looks up a target that is not there.
      if (!c->FindState(tr.to) || (tr.from != "Any" && !c->FindState(tr.from))) {
        error = where + ": transition '" + tr.from + "' -> '" + tr.to + "' names no state";
        return nullptr;
      }
      c->transitions.push_back(std::move(tr));
    }
  }
  return c;
}

void Animator::Fields(FieldVisitor& v) {
  v("controller", controller);
}

// If Play has already chosen a state, that one is kept and only posed.
void Animator::Start() {
  if (!state_ && controller) Enter(controller->FindState(controller->defaultState));
  Pose();
}

void Animator::Update() {
  if (!controller) return;
  // Covers a controller that was assigned after Start. One made by Load has its default state, so
  // the state pointer is set from here on.
  if (!state_) Enter(controller->FindState(controller->defaultState));
  time_ += Time::deltaTime;
  for (const auto& t : controller->transitions) {
    if (t.to == current_ || (t.from != "Any" && t.from != current_)) continue;
    // The clock is not wrapped for looping states, so this works for them as well: with length 0.5
    // the condition holds from 0.5 seconds on.
    if (t.atEnd && time_ < state_->length) continue;
    bool ok = true;
    for (const auto& [param, value] : t.when)
      if (GetBool(param) != value) ok = false;
    if (!ok) continue;
    // Tested last, so a trigger is spent only by the transition it starts. If a bool or atEnd
    // fails first, the trigger stays set for a later frame.
    if (!t.trigger.empty()) {
      auto it = triggers_.find(t.trigger);
      if (it == triggers_.end() || !it->second) continue;
      it->second = false;
    }
    Enter(controller->FindState(t.to));
    break;
  }
  // After a transition this poses the new state at time 0 in the same frame; time past the old
  // state's end is not carried over.
  Pose();
}

void Animator::SetBool(const std::string& name, bool value) {
  bools_[name] = value;
}

// A name that was never set reads as false and is not added, so a condition asking for false holds
// from the start.
bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
  triggers_[name] = true;
}

void Animator::ResetTrigger(const std::string& name) {
  triggers_[name] = false;
}

// Skips the transition rules and poses at once, without waiting for Update. Playing the current
// state again restarts it from time 0.
void Animator::Play(const std::string& state) {
  const AnimatorController::State* s = controller ? controller->FindState(state) : nullptr;
  if (!s) {
    Log::Warning(entity()->name(), ": no animation state '", state, "'");
    return;
  }
  Enter(s);
  Pose();
}

void Animator::Enter(const AnimatorController::State* state) {
  if (!state) return;
  // What the old state moved goes back to rest; the new state poses its own.
  if (state_ && state_ != state) {
    // Position and rotation both go back, whichever of them the track moved. Restarting the same
    // state skips this, since its own tracks will set the same properties again.
    for (const auto& track : state_->tracks) {
      auto rest = rest_.find(track.path);
      Entity* part = entity()->Find(track.path);
      if (!part || rest == rest_.end()) continue;
      part->SetLocalPosition(rest->second.position);
      part->SetLocalEulerAngles(rest->second.euler);
    }
  }
  state_ = state;
  current_ = state->name;
  time_ = 0;
  // An empty cache makes the next Pose look up the parts of the new state's tracks.
  parts_.clear();
}

void Animator::Pose() {
  if (!state_) return;
  // A looping state wraps and others stop at their end: with length 0.5, a clock of 1.25 gives
  // 0.25 when looping and 0.5 when not.
  const float t = state_->loop ? std::fmod(time_, state_->length) : std::min(time_, state_->length);
  // The sizes differ after Enter has emptied the cache. A part that is not found still takes a
  // slot, so that parts and tracks keep the same index.
  if (parts_.size() != state_->tracks.size()) {
    parts_.clear();
    for (const auto& track : state_->tracks) {
      Entity* part = entity()->Find(track.path);
      parts_.emplace_back(part);
      // Saved just once per path, before the first pose touches the part. Saving again in a later
      // state could record a posed part as its rest.
      if (part && !rest_.count(track.path))
        rest_[track.path] = {part->localPosition(), part->localEulerAngles()};
    }
  }
  for (size_t i = 0; i < state_->tracks.size(); ++i) {
    const auto& track = state_->tracks[i];
    Entity* part = parts_[i].get();
    if (!part) continue;
    const float value = track.At(t);
    // A part already in its pose is left alone: moving it costs its renderers
    // and colliders their indexes, and most poses hold still most frames.
    const Vector3 p = part->localPosition();
    // The position is read afresh for each track, so an x track and a y track on one part add up
    // instead of undoing each other.
    switch (track.property) {
      // Turns about z alone; the other two angles are set to 0.
      case AnimatorController::Track::Property::kRotation:
        if (part->localEulerAngles() != Vector3{0, 0, value})
          part->SetLocalEulerAngles({0, 0, value});
        break;
      case AnimatorController::Track::Property::kX:
        if (p.x != value) part->SetLocalPosition({value, p.y, p.z});
        break;
      case AnimatorController::Track::Property::kY:
        if (p.y != value) part->SetLocalPosition({p.x, value, p.z});
        break;
    }
  }
}

}  // namespace engine
