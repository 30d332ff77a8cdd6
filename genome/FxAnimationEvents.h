#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Asset.h"
#include "framework/services/AudioManager.h"
#include "genome/BlorinEnums.h"

namespace engine {
class Reflector;
}

namespace Tolvan {

// Something that happens `initialFrame` animation frames (30 a second) after the state named
// `state` was entered, if that state still plays then.
struct FxAnimationEvent {
  std::string state;
  std::int32_t initialFrame = 0;
  static void Reflect(engine::Reflector& r);
};

// An effect launched at the model's descendant named `child`.
struct EffectAnimationEvent : FxAnimationEvent {
  engine::Ref<engine::SceneObject> effectLauncher;
  std::string child;
  bool killOnExit = false;
  static void Reflect(engine::Reflector& r);
};

struct SfxAnimationEvent : FxAnimationEvent {
  engine::Ref<engine::AudioClip> audioClip;
  bool bLoop = false;
  bool killOnExit = false;
  // Carried for the content; nothing reads it.
  bool resetOnResume = false;
  static void Reflect(engine::Reflector& r);
};

struct SfxRandomAnimationEvent : FxAnimationEvent {
  engine::Ref<RandomSfx> audioRandomClips;
  static void Reflect(engine::Reflector& r);
};

struct CustomSfxAnimationEvent : FxAnimationEvent {
  engine::Ref<Sfx> customSfx;
  // Carried for the content; custom sounds are never stopped when their state is left.
  bool killOnExit = false;
  static void Reflect(engine::Reflector& r);
};

// A parameterless method of the model's presentation component, called by name.
struct MethodAnimationEvent : FxAnimationEvent {
  std::string method;
  static void Reflect(engine::Reflector& r);
};

// A face animation state played on every face state machine of a creature.
struct FaceAnimationEvent : FxAnimationEvent {
  std::string face;
  bool randomFrame = false;
  static void Reflect(engine::Reflector& r);
};

// A creature voice, by its index in the creature's sound pack.
struct BlorinSfxAnimationEvent : FxAnimationEvent {
  Blorins::BlorinSfxType blorinSfx = Blorins::BlorinSfxType::Hi;
  static void Reflect(engine::Reflector& r);
};

// The animation events of a model. From a file of kind "FxAnimationEvents" (or of a derived kind):
//   {"kind": "FxAnimationEvents", "effectEvents": [{"state": "jump", "initialFrame": 3,
//    "effectLauncher": "asset:effects/Dust.json", "child": "Feet", "killOnExit": false}], ...}
class FxAnimationEvents : public engine::Asset {
 public:
  ENGINE_TYPE(FxAnimationEvents, engine::Asset)
  static void Reflect(engine::Reflector& r);

  std::vector<EffectAnimationEvent> effectEvents;
  std::vector<SfxAnimationEvent> sfxEvents;
  std::vector<SfxRandomAnimationEvent> sfxRandomEvents;
  std::vector<CustomSfxAnimationEvent> customSfxEvents;
  std::vector<MethodAnimationEvent> methodEvents;
};

}  // namespace Tolvan

namespace Tolvan::Blorins {

class CharacterFxAnimationEvents : public FxAnimationEvents {
 public:
  ENGINE_TYPE(CharacterFxAnimationEvents, FxAnimationEvents)
};

// Adds the face changes and voices of a creature.
class BlorinFxAnimationEvents : public CharacterFxAnimationEvents {
 public:
  ENGINE_TYPE(BlorinFxAnimationEvents, CharacterFxAnimationEvents)
  static void Reflect(engine::Reflector& r);

  std::vector<FaceAnimationEvent> faceEvents;
  std::vector<BlorinSfxAnimationEvent> blorinSfxEvents;
};

class VirusFxAnimationEvents : public CharacterFxAnimationEvents {
 public:
  ENGINE_TYPE(VirusFxAnimationEvents, CharacterFxAnimationEvents)
};

}  // namespace Tolvan::Blorins
