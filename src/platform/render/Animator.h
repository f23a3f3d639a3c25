#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {

// An animation controller as data (a JSON file under Animations/):
//   {"defaultState": "Idle",
//    "states": {"RunLeft": {"length": 0.5, "loop": true,
//                "tracks": [{"path": "LeftLeg", "property": "rotation",
//                            "keys": [[0, -30], [0.25, 30], [0.5, -30]]}]}},
//    "transitions": [{"from": "Any", "to": "RunLeft", "when": {"RunLeft": true}},
//                    {"from": "FightLeft", "to": "Idle", "atEnd": true},
//                    {"from": "Any", "to": "FightLeft", "trigger": "FightLeft"}]}
// A track moves a descendant (by path; "" is the animated entity) in its
// local rotation ("rotation", degrees), "x" or "y"; keys are [time, value],
// straight lines between them.
struct AnimatorController {
  struct Track {
    std::string path;
    enum class Property { kRotation, kX, kY } property = Property::kRotation;
    std::vector<std::pair<float, float>> keys;
    float At(float t) const;
  };
  struct State {
    std::string name;
    float length = 1;
    bool loop = true;
    std::vector<Track> tracks;
  };
  struct Transition {
    std::string from;  // "Any": from every other state
    std::string to;
    std::map<std::string, bool> when;  // every bool as given
    std::string trigger;               // and this trigger set (consumed)
    bool atEnd = false;                // and the state has played once through
  };
  std::string defaultState;
  std::vector<State> states;
  std::vector<Transition> transitions;

  const State* FindState(std::string_view name) const;
  static std::unique_ptr<AnimatorController> Load(std::string_view path, std::string& error);
};

// Plays an AnimatorController on its entity over game time. Parameters are
// made on first use; the first transition in file order whose conditions
// hold is taken, once per frame (never one into the state already playing).
class Animator : public Component {
 public:
  const AnimatorController* controller = nullptr;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  // Jumps to a state at once (unknown names are logged and ignored).
  void Play(const std::string& state);
  const std::string& currentState() const { return current_; }
  float stateTime() const { return time_; }

 private:
  void Enter(const AnimatorController::State* state);
  void Pose();

  struct Rest {
    Vector3 position;
    Vector3 euler;
  };
  std::map<std::string, Rest> rest_;  // each animated part as it was before any pose
  std::vector<Ref<Entity>> parts_;    // the part of each track of the state playing
  std::map<std::string, bool> bools_;
  std::map<std::string, bool> triggers_;
  const AnimatorController::State* state_ = nullptr;
  std::string current_;
  float time_ = 0;
};

}  // namespace engine
