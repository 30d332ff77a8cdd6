#pragma once
#include "creatures/CharacterState.h"
#include "engine/core/Ref.h"

namespace Tolvan::Blorins::BlorinsWorld {

// A virus has seen a creature it is about to shoot at; it stands alert until told to idle.
class Alert : public CharacterState {
  ENGINE_TYPE(Alert, CharacterState)

  static void Reflect(engine::Reflector& r);

  void idle() override;
  void walk() override {}
  void alert(BlorinInGame*) override {}

  // Stored by the machine just before the switch.
  engine::Ref<BlorinInGame> blorinDetected;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
