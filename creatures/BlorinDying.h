#pragma once
#include "creatures/Dying.h"

namespace Tolvan::Blorins::BlorinsWorld {

// The player creature's death: its death cry, and a burst in its body's colour when it explodes.
class BlorinDying : public Dying {
  ENGINE_TYPE(BlorinDying, Dying)

  void OnExplode() override;

 protected:
  void OnEnable() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
