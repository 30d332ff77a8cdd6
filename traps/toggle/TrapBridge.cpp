#include "traps/toggle/TrapBridge.h"

#include "engine/core/Time.h"
#include "engine/data/Reflector.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TrapBridge)

void TrapBridge::Reflect(engine::Reflector& r) {
  TrapToggle::Reflect(r);
  r.Field("sleepTime", &TrapBridge::sleepTime);
}

void TrapBridge::Awake() {
  TrapToggle::Awake();
  _type = PlatformType::Bridge;
}

engine::Vector3 TrapBridge::velocity(Character*) { return engine::Vec3::zero; }

bool TrapBridge::CanChangeState() { return engine::Time::time() - lastActivatedTime >= sleepTime; }

void TrapBridge::LaunchInputEffect() {
  lastActivatedTime = engine::Time::time();
  if (movableBlocks.empty() || !movableBlocks.front()) return;
  Trap::LaunchInputEffect(movableBlocks.front()->IsBlockClosed() ? 0 : 1, false);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
