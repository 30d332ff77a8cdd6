#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "framework/core/CompGetter.h"
#include "traps/base/Trap.h"

namespace engine {
class BoxCollider;
}

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;
class Character;
class CharacterCountingTrigger;
class FanAudio;
class FanBody;
class Virus;

// A tap-driven air column above a rotor. The faster the player taps, the harder the column lifts
// the creatures inside it; the first tap after a break, and a walk into a running column, throw the
// creatures standing in it into the air. While carried and airborne, a creature's platform is the
// fan, which steers the lowest one to the column's centre and drifts the others outwards.
class TrapFan : public Trap {
  ENGINE_TYPE(TrapFan, Trap)

  static void Reflect(engine::Reflector& r);

  TrapFan();
  ~TrapFan() override;

  // v with the vertical speed of the fan's own body added, for a carried creature in the air.
  engine::Vector3 velocity(Character* character) override;
  // The lowest carried creature is pulled to the centre, the others drift along their walk.
  engine::Vector3 ToIntendedPositionVelocity(Character* character) override;
  // Counts a press: the first after the tap list ran empty throws the creatures in the column.
  void OnTapChanged(const MsgEvtTapChanged& data) override;
  void LaunchInputEffect() override;

  float GetTapFrequency() const { return tapFrequency; }
  // Releases the creature: no drag, not carried, out of the column's live list without its exit
  // events.
  void RemoveCharacter(Character* character);
  bool IsImpulsed(const Character* character) const;

  void OnCharacterEnter(Character* character);
  void OnCharacterStay(Character* character);
  void OnCharacterExit(Character* character);
  // A carried creature landed on another: the fan lets it go.
  void OnCharacterOuching(Character* character);

  // The air column: a box trigger that lists the creatures inside it.
  engine::Ref<CharacterCountingTrigger> triggerBox;
  // The column's full height; replaced at start by its box's height.
  float maxHeight = 20.0f;
  // Heights for the lift are measured from it.
  engine::Ref<engine::Transform> lowerBound;
  // What blocks the column.
  engine::LayerMask rayDetectionMask;
  // How long a tap counts towards the frequency, in seconds.
  float savingTimeRange = 0.5f;
  float K = 1.0f;
  // Upward speed of the first-tap and entry jumps.
  float firstVelocity = 1.0f;
  // The tap effect shows only while the column is taller than this.
  float minHeightToShowVisualEffects = 2.0f;
  // Air drag of lifted creatures at full frequency.
  float characterDrag = 1.0f;
  // Forward speed added to a virus's entry jump.
  float virusFrontVelocity = 3.0f;
  float toCenterMultiplier = 1.0f;
  float toOutsideMultiplier = 1.0f;

  // Real times of the recent taps, oldest first: the frequency decays at the same pace whatever
  // the game's time scale.
  std::vector<float> taps;
  float tapFrequency = 0.0f;
  // The creatures the column carries in the air now.
  std::vector<engine::Ref<Character>> impulsedCharacters;

 protected:
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  engine::BoxCollider* Box();
  void UpdateColumnHeight();
  void Lift();
  // The velocity of the nearest rigid body on the fan's object or above it.
  engine::Vector3 FanBodyVelocity() const;
  // The lowest creature of the column that is no virus; the later one on a tie.
  Character* LowestCharacter() const;
  void StopCarrying(Character* character);
  // A creature that died or was rescued leaves the fan at once.
  void OnBlorinGone(BlorinInGame* blorin);
  void OnBlorinRescued(int32_t index, BlorinInGame* blorin);
  void OnVirusGone(Virus* virus);

  CompGetter<FanBody> _fanBody;
  CompGetter<FanAudio> _fanAudio;
  engine::Ref<engine::BoxCollider> box;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
