#include "traps/toggle/TrapToggle.h"

#include "engine/data/Reflector.h"
#include "level/VirusSnot.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TrapToggle)

void TrapToggle::Reflect(engine::Reflector& r) {
  Trap::Reflect(r);
  r.Field("closed", &TrapToggle::closed);
}

void TrapToggle::Awake() {
  Trap::Awake();
  movableBlocks.clear();
  for (MovableBlockBase* block : GetComponentsInChildren<MovableBlockBase>()) movableBlocks.emplace_back(block);
}

engine::Vector3 TrapToggle::velocity(Character* character) {
  if (!dynamic_cast<VirusSnot*>(character) || movableBlocks.empty() || !movableBlocks.front()) return engine::Vec3::zero;
  engine::Rigidbody* body = movableBlocks.front()->rigidBody();
  return body ? body->velocity() : engine::Vec3::zero;
}

bool TrapToggle::CanChangeState() {
  for (const auto& block : movableBlocks)
    if (block && block->IsBlockMoving()) return false;
  return true;
}

void TrapToggle::OnTapChanged(const MsgEvtTapChanged& data) {
  if (!data.justPressed || !CanChangeState()) return;
  ToggleTrap();
}

void TrapToggle::LaunchInputEffect() {
  for (const auto& block : movableBlocks)
    if (block) Trap::LaunchInputEffect(block->IsBlockClosed() ? 0 : 1, false);
}

void TrapToggle::ToggleTrap() { SetTrapClosed(!closed); }

void TrapToggle::SetTrapClosed(bool closed) {
  this->closed = closed;
  SetTarget(closed);
  LaunchInputEffect();
}

void TrapToggle::SetTarget(bool closed) {
  for (const auto& block : movableBlocks)
    if (block) block->SetTarget(closed);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
