#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Ref.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  int nameHash = 0;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  int parameter = -1;  // index into the controller's parameters
  float threshold = 0.0f;
};

// A transition of a layer. Its destination is a state, a sub-state machine (entered through its
// default), or the exit of the machine that holds its source.
struct AnimatorStateTransition {
  enum class Target { State, StateMachine, Exit };
  std::string name;
  int userNameHash = 0;
  Target target = Target::State;
  int destination = -1;  // state or machine index of the layer; -1 for Exit
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 0.75f;  // normalised time of the source state
  bool hasFixedDuration = true;
  float duration = 0.25f;  // seconds, or a share of the source state's length
  float offset = 0.0f;     // normalised start time of the destination
  // Any-state transitions only: whether it may start while its destination plays (for a machine
  // destination: while any state inside that machine plays).
  bool canTransitionToSelf = false;
};

struct AnimatorState {
  std::string name;
  std::string fullPath;  // "Layer.State", "Layer.Sub.State"
  int shortNameHash = 0;
  int fullPathHash = 0;
  std::string tag;
  int tagHash = 0;
  int clip = -1;  // index into the controller's clips; -1 for none
  float speed = 1.0f;
  int speedParameter = -1;  // float parameter that multiplies the speed
  int machine = 0;          // the machine that holds it
  std::vector<AnimatorStateTransition> transitions;
  // Placements that get this state's callbacks, in calling order: those of its enclosing machines
  // from the layer's top machine inwards, then its own.
  std::vector<int> callbackBehaviours;
};

struct AnimatorStateMachine {
  std::string name;
  std::string fullPath;  // the layer's top machine has the layer's name
  int fullPathHash = 0;
  int parent = -1;
  AnimatorStateTransition entry;  // its default state or default sub-machine
  // Tried in order when the machine is left through its exit; none holding: the parent's default.
  std::vector<AnimatorStateTransition> exitTransitions;
  std::vector<int> states;
  std::vector<int> machines;
  std::vector<int> behaviours;  // placements on the machine itself
};

struct AnimatorControllerLayer {
  std::string name;
  float defaultWeight = 1.0f;
  std::vector<AnimatorState> states;
  std::vector<AnimatorStateMachine> machines;  // [0] is the top machine
  std::vector<AnimatorStateTransition> anyStateTransitions;
};

// One state behaviour placed on a state or a machine; every animator makes its own instance.
struct BehaviourPlacement {
  std::string type;
  nlohmann::json settings;
  std::string where;  // "Base Layer.Stunned", for messages
};

// The state machine data of an animator, from a file of kind "AnimatorController":
//   {"kind": "AnimatorController", "name": "creature",
//    "parameters": [{"name": "walk", "type": "Bool", "default": false}, {"name": "ouch", "type": "Trigger"}],
//    "clips": [{"name": "idle", "length": 2.0, "loop": true, ...AnimationClip fields...}],
//    "layers": [{"name": "Base Layer", "weight": 1, "stateMachine": {
//        "default": "idle",
//        "states": [{"name": "idle", "clip": "idle" (or "asset:clips/idle.json"), "speed": 1,
//                    "speedParameter": "speed", "tag": "ground",
//                    "behaviours": [{"type": "BehaviourEvents", "_stateName": "idle"}],
//                    "transitions": [{"to": "walk", "conditions": [{"mode": "If", "parameter": "walk"}],
//                                     "hasExitTime": false, "exitTime": 0.75, "duration": 0.1,
//                                     "fixedDuration": true, "offset": 0, "name": "start"}]}],
//        "stateMachines": [{"name": "Stunned", "default": "...", "states": [...], "stateMachines": [...],
//                           "behaviours": [...], "transitions": [...taken when it is left through its exit...]}],
//        "anyStateTransitions": [{"to": "ouch", "conditions": [...], "canTransitionToSelf": true}],
//        "behaviours": [...]}}]}
// "to" names a state or machine in the source's machine or, failing that, in an enclosing one; or it
// is a dotted path from the layer's top machine ("Stunned.loop"). {"exit": true} leaves the
// source's machine instead. "default" names a state or machine directly inside.
// Condition modes: If, IfNot (bool, trigger), Greater, Less (float, int), Equals, NotEqual (int, float).
class AnimatorController : public RuntimeAnimatorController {
 public:
  ENGINE_TYPE(AnimatorController, RuntimeAnimatorController)

  const AnimatorController* baseController() const override { return this; }
  const AnimationClip* ResolveClip(const AnimationClip* original) const override { return original; }

  const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }
  const std::vector<BehaviourPlacement>& behaviourPlacements() const { return placements_; }
  int clipCount() const { return int(clips_.size()); }
  // Null when a clip asset it used has been unloaded.
  const AnimationClip* clip(int index) const;
  const AnimationClip* FindClip(std::string_view name) const;
  // -1 when none has that name hash.
  int FindParameter(int nameHash) const;

  // Throws AnimationDataError naming the place of the fault.
  static std::unique_ptr<AnimatorController> FromJson(const nlohmann::json& json);
  // The loader of the "AnimatorController" kind.
  static std::unique_ptr<Asset> Load(const std::string& path, const nlohmann::json& data, std::string& error);

 protected:
  // Its own clips, each listed once among the clips.
  void HeldObjects(std::vector<HeldObject>& out) const override {
    for (const auto& clip : ownedClips_) out.push_back({clip.get(), 1});
  }

 private:
  friend class AnimatorControllerReader;
  std::vector<AnimatorControllerParameter> parameters_;
  std::unordered_map<int, int> parameterByHash_;
  std::vector<AnimatorControllerLayer> layers_;
  std::vector<BehaviourPlacement> placements_;
  std::vector<Ref<AnimationClip>> clips_;
  std::vector<std::unique_ptr<AnimationClip>> ownedClips_;
};

}  // namespace engine
