#include "traps/swipe/TrapLightBridge.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TrapLightBridge)

void TrapLightBridge::Reflect(engine::Reflector& r) {
  TrapSwipe::Reflect(r);
  r.Field("bridgeTransform", &TrapLightBridge::bridgeTransform);
  r.Field("launchSpeed", &TrapLightBridge::launchSpeed);
  r.Field("rayOrigins", &TrapLightBridge::rayOrigins);
  r.Field("layerMask", &TrapLightBridge::layerMask);
  r.Field("raycastMaxDistance", &TrapLightBridge::raycastMaxDistance);
}

void TrapLightBridge::Awake() {
  TrapSwipe::Awake();
  const float yaw = engine::EulerAngles(transform()->rotation()).y;
  trapDirectionIndex = yaw < 90.0f ? 0 : yaw < 180.0f ? 1 : yaw < 270.0f ? 2 : 3;
  SetLength(0.0f);
}

float TrapLightBridge::AvailableLength() const {
  if (!rayOrigins) return 0.0f;
  bool hitAny = false;
  float shortest = 0.0f;
  for (int i = 0; i < rayOrigins->childCount(); ++i) {
    engine::Transform* origin = rayOrigins->GetChild(i);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin->position(), origin->forward(), hit, raycastMaxDistance, layerMask)) continue;
    shortest = hitAny ? std::min(shortest, hit.distance) : hit.distance;
    hitAny = true;
  }
  return shortest;
}

float TrapLightBridge::Length() const { return bridgeTransform ? bridgeTransform->localScale().z : 0.0f; }

void TrapLightBridge::SetLength(float length) {
  if (!bridgeTransform) return;
  engine::Vector3 scale = bridgeTransform->localScale();
  scale.z = length;
  bridgeTransform->SetLocalScale(scale);
}

void TrapLightBridge::OnSwipeMoved(const MsgEvtSwipeMoved& data) {
  activeDirection = data.direction;
  Trap::LaunchInputEffect(0, false);
}

void TrapLightBridge::SetActiveDirection(int directionIndex) {
  activeDirection = directionIndex;
  SetLength(IsActive() ? AvailableLength() : 0.0f);
}

void TrapLightBridge::Update() {
  TrapSwipe::Update();
  const float current = Length();
  const float target = IsActive() ? AvailableLength() : 0.0f;
  if (IsActive() && current > target)
    SetLength(target);
  else
    SetLength(std::max(0.0f, engine::MoveTowards(current, target, launchSpeed * engine::Time::deltaTime())));
}

}  // namespace Tolvan::Blorins::BlorinsWorld
