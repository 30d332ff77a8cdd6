#pragma once
#include "engine/core/Ref.h"
#include "level/Virus.h"

namespace engine {
class ParticleSystem;
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class VirusMoleHole;
class VirusMoleHoles;

// A virus in a group of holes: it hides while any hole has a creature in it and comes up again at
// the hole entered last, facing the way that creature came, once the holes are clear.
class VirusMole : public Virus {
  ENGINE_TYPE(VirusMole, Virus)

  VirusMole();
  ~VirusMole() override;

  static void Reflect(engine::Reflector& r);

  // Into the hole nearest to the mole; that hole does not count creatures.
  void SetToInitialHole();
  void OnCountingGroupChanged(bool isGroupEmpty);
  // The virus's hammer death; every hole shrinks away and the group goes half a second later.
  void DieByHammer(BlorinInGame* blorin) override;
  void OnBlorinDetectedByEatTrigger(BlorinInGame* blorin) override;

  engine::Ref<engine::ParticleSystem> exclamationParticle;
  engine::Ref<VirusMoleHoles> virusMoleHoles;
  engine::Ref<VirusMoleHole> currentHole;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
