#pragma once
#include "engine/math/Math.h"
#include "level/ItemBase.h"

namespace Tolvan::Blorins::BlorinsWorld {

// The parasite lying on the way: the creature that takes it carries a parasite virus on its head.
class ItemParasite : public ItemBase {
  ENGINE_TYPE(ItemParasite, ItemBase)

  static void Reflect(engine::Reflector& r);

  void OnTriggerEnter(engine::Collider* other) override;

  engine::Vector3 spawnLocalPosition{-0.65f, 0.0f, 0.0f};
  // Euler angles in degrees.
  engine::Vector3 spawnLocalRotation{-90.0f, 0.0f, 90.0f};

 private:
  void PutParasiteOn(BlorinInGame* host);
};

}  // namespace Tolvan::Blorins::BlorinsWorld
