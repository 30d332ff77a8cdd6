#pragma once
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/TrailRenderer.h"
#include "genome/BlorinEnums.h"
#include "genome/BlorinSfxPack.h"
#include "genome/CharacterFX.h"

namespace engine {
class Reflector;
class Transform;
struct AnimationEvent;
}  // namespace engine

namespace Tolvan::Blorins {

// The player creature's presentation: its face animation and voice sounds, driven by its own
// animation event lists, and the end of its exit animation.
class BlorinFX : public CharacterFX {
  ENGINE_TYPE(BlorinFX, CharacterFX)

 public:
  using OnExitAnimationFinishedDelegate = engine::Event<>;

  static void Reflect(engine::Reflector& r);

  void InitFxAnimationEvents() override;
  // That clip of the sound pack through the audio manager, at volume 0 while muted, tracked for
  // the fades.
  void PlayBlorinSfx(BlorinSfxType sfx, bool loop);
  // Plays the face state on every face state machine that has it, from a random phase or 0.
  void SetFace(const std::string& faceName, bool randomFrame);
  // The clip event form: does nothing.
  void SetFace(const engine::AnimationEvent& event);
  // The state machines of every face setter under the model, inactive ones included.
  void RefreshFaceAnimators();
  // Every renderer of the model's active objects on (how > 0) or off.
  void ActivateRenderers(int how);
  void EnableShadow(bool how);
  // The clip event "ExitAnimationFinished" at the end of the exit animation calls this.
  void ExitAnimationFinished() { onExitAnimationFinishedEvent.Raise(); }

  const std::vector<engine::Ref<engine::Animator>>& faceAnimatorsList() const { return faceAnimators; }
  // The voices that started a sound, in order.
  const std::vector<BlorinSfxType>& voicesPlayed() const { return _voicesPlayed; }

  engine::Ref<BlorinSfxPack> sfxPack;
  // Carried for the content.
  engine::Ref<engine::TrailRenderer> trailRenderer;
  engine::Ref<engine::Transform> referenceLookAt;
  OnExitAnimationFinishedDelegate onExitAnimationFinishedEvent;

 protected:
  void Awake() override;
  // Records the layer and keeps the creature from looking at its own target.
  void OnCreation() override;

 private:
  void SubscribeBlorinEvents(const BlorinFxAnimationEvents& events);

  std::vector<engine::Ref<engine::Animator>> faceAnimators;
  std::vector<BlorinSfxType> _voicesPlayed;
  bool _reportedLostFace = false;
};

}  // namespace Tolvan::Blorins
