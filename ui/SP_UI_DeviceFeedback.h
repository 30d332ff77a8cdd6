/*
 * Declares the behaviour that ties device vibration to creature deaths, with its length and
 * amplitude open to reflection and its subscription bound to being enabled.
 */
#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {
class BlorinInGame;
}

namespace Tolvan::Blorins::BlorinsWorld::UI {

// Vibrates the device once for each creature that dies.
class SP_UI_DeviceFeedback : public engine::Behaviour {
  ENGINE_TYPE(SP_UI_DeviceFeedback, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  void OnBlorinDead(BlorinInGame* blorin);

  // Narrowed to long for the native call, so keep it within that range.
  int64_t deadthFeedbackRumbleTime = 150;
  int32_t deathFeedbackRumbleAmplitude = 2;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::UI
