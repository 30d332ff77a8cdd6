#pragma once
#include "cameras/Shake.h"
#include "creatures/GameFinished.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

// A virus at the end of the level: it laughs when the player lost; when the player won it plays
// its lose animation and then explodes and is removed.
class VirusGameFinished : public GameFinished {
  ENGINE_TYPE(VirusGameFinished, GameFinished)

  static void Reflect(engine::Reflector& r);

  void OnLoseInFinished();

  Shake::TShakeParams explodeShake;

 protected:
  void OnEnable() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
