#include "traps/swipe/TrapArrow.h"

#include "creatures/Character.h"
#include "creatures/CharacterCountingTrigger.h"
#include "creatures/CharacterState.h"
#include "creatures/CharacterStates.h"
#include "creatures/WayPoint.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TrapArrow)

namespace {

// How long a creature waits at a busy crossing, in seconds.
constexpr float kBusyCrossingWait = 0.4f;

}  // namespace

void TrapArrow::Reflect(engine::Reflector& r) {
  TrapSwipe::Reflect(r);
  r.Field("arrowMeshTransform", &TrapArrow::arrowMeshTransform);
  r.Field("midWaypoint", &TrapArrow::midWaypoint);
  r.Field("waypoints", &TrapArrow::waypoints);
  r.Field("outerTrigger", &TrapArrow::outerTrigger);
  r.Field("innerTrigger", &TrapArrow::innerTrigger);
}

void TrapArrow::Awake() {
  TrapSwipe::Awake();
  _type = PlatformType::Arrow;
}

void TrapArrow::OnEnable() {
  TrapSwipe::OnEnable();
  if (outerTrigger) {
    outerTrigger->onCharacterEnterEvent.Remove(this, &TrapArrow::OnCharacterEnterOuter);
    outerTrigger->onCharacterEnterEvent.Add(this, &TrapArrow::OnCharacterEnterOuter);
  }
}

void TrapArrow::OnDisable() {
  if (outerTrigger) outerTrigger->onCharacterEnterEvent.Remove(this, &TrapArrow::OnCharacterEnterOuter);
  TrapSwipe::OnDisable();
}

void TrapArrow::OnTapChanged(const MsgEvtTapChanged& data) {
  if (!data.justPressed) return;
  SetActiveDirection((activeDirection + 1) % 4);
  LaunchInputEffect();
}

void TrapArrow::OnSwipeMoved(const MsgEvtSwipeMoved& data) {
  SetActiveDirection(data.direction);
  LaunchInputEffect();
}

void TrapArrow::LaunchInputEffect() {
  const float now = engine::Time::time();
  if (now - lastInputEffectTime < EFFECT_RETRIGGER_DELAY) return;
  Trap::LaunchInputEffect(0, false);
  lastInputEffectTime = now;
}

void TrapArrow::SetActiveDirection(int directionIndex) {
  if (directionIndex < 0 || directionIndex >= static_cast<int>(waypoints.size())) return;
  activeDirection = directionIndex;
  WayPoint* exit = waypoints[static_cast<size_t>(directionIndex)].get();
  if (!arrowMeshTransform || !midWaypoint || !exit) return;
  const engine::Vector3 look = engine::Normalize(midWaypoint->position() - exit->position());
  arrowMeshTransform->SetRotation(engine::LookRotation(look, arrowMeshTransform->up()));
}

WayPoint* TrapArrow::GetActiveWaypoint() const {
  if (activeDirection < 0 || activeDirection >= static_cast<int32_t>(waypoints.size())) return nullptr;
  return waypoints[static_cast<size_t>(activeDirection)].get();
}

void TrapArrow::OnCharacterEnterOuter(Character* character) {
  if (!character || !innerTrigger || innerTrigger->GetCharactersCount() < 1) return;
  WayPoint* exit = GetActiveWaypoint();
  if (!midWaypoint || !exit) return;
  const engine::Vector3 leaving = engine::Normalize(midWaypoint->position() - exit->position());
  if (character->transform()->forward() == leaving) return;
  StartRoutine(CoWaitAndWalk(character));
}

engine::Routine TrapArrow::CoWaitAndWalk(engine::Ref<Character> character) {
  if (CharacterState* state = character ? character->currentState() : nullptr) state->idle();
  co_await engine::Wait::Seconds{kBusyCrossingWait};
  if (CharacterState* state = character ? character->currentState() : nullptr) state->walk();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
