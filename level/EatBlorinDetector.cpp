#include "level/EatBlorinDetector.h"

#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/physics/Collider.h"
#include "level/BlorinInGame.h"
#include "level/Virus.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(EatBlorinDetector)

void EatBlorinDetector::Reflect(engine::Reflector& r) { r.Field("virus", &EatBlorinDetector::virus); }

bool EatBlorinDetector::isInFront(engine::Transform* other) const {
  return other && transform()->InverseTransformPoint(other->position()).z >= 0.0f;
}

void EatBlorinDetector::OnTriggerEnter(engine::Collider* other) {
  auto* blorin = other ? other->sceneObject()->GetComponent<BlorinInGame>() : nullptr;
  if (!blorin || blorin == _lastBlorin.get() || blorin->HasPowerup()) return;
  if (Virus* owner = virus.get()) owner->OnBlorinDetectedByEatTrigger(blorin);
  _lastBlorin = blorin;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
