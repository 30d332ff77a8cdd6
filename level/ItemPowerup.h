#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/core/SplinePath.h"
#include "level/ItemBase.h"
#include "level/ItemEnums.h"

namespace Tolvan::Blorins::BlorinsWorld {

// A power-up lying on the way; the playing substate turns its catch into the effect.
class ItemPowerup : public ItemBase {
  ENGINE_TYPE(ItemPowerup, ItemBase)

  static void Reflect(engine::Reflector& r);

  PowerUpType powerUpType = PowerUpType::Hammer;
  // Seconds added for ExtraTime, speed added for ExtraSpeed, stun seconds for Antivirus.
  float value = 0.0f;
  // The prop carried for Hammer.
  engine::Ref<engine::SceneObject> prop;
  // Where Teleport takes the creature, and along which route.
  engine::Ref<engine::Transform> teleportT;
  engine::Ref<SplinePath> spline;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
