#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "traps/swipe/TrapSwipe.h"

namespace Tolvan::Blorins::BlorinsWorld {

class Character;
class CharacterCountingTrigger;
class WayPoint;

// A crossing on the walking path whose arrow sends the creatures that reach its arrow way point
// to the exit of the active direction. A swipe picks the direction, a tap steps to the next one.
// A creature coming while another is inside the crossing waits a moment before it walks on.
class TrapArrow : public TrapSwipe {
  ENGINE_TYPE(TrapArrow, TrapSwipe)

  static void Reflect(engine::Reflector& r);

  // A press steps to the next direction, after the fourth back to the first.
  void OnTapChanged(const MsgEvtTapChanged& data) override;
  void OnSwipeMoved(const MsgEvtSwipeMoved& data) override;
  // Effect 0, unless it was launched less than EFFECT_RETRIGGER_DELAY ago.
  void LaunchInputEffect() override;
  // Points the arrow at direction i's exit; a direction without an exit is ignored.
  void SetActiveDirection(int directionIndex) override;

  // The exit of the active direction, or none.
  WayPoint* GetActiveWaypoint() const;

  // The exits, by direction.
  std::vector<engine::Ref<WayPoint>> waypoints;

  // Seconds of game time within which a second turn shows no second effect.
  static constexpr float EFFECT_RETRIGGER_DELAY = 0.1f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCharacterEnterOuter(Character* character);
  engine::Routine CoWaitAndWalk(engine::Ref<Character> character);

  engine::Ref<engine::Transform> arrowMeshTransform;
  // The way point in the middle of the crossing.
  engine::Ref<WayPoint> midWaypoint;
  // The creatures around and inside the crossing.
  engine::Ref<CharacterCountingTrigger> outerTrigger;
  engine::Ref<CharacterCountingTrigger> innerTrigger;
  // Game time of the last input effect.
  float lastInputEffectTime = 0.0f;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
