#pragma once
#include "creatures/CharacterState.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

// A virus laughs for a while, standing still, then walks on (a snot virus idles).
class Laughing : public CharacterState {
  ENGINE_TYPE(Laughing, CharacterState)

  static void Reflect(engine::Reflector& r);

  void angry() override {}
  void walk() override {}
  void floorLost() override {}
  void gameFinished(bool win) override;

  // Seconds of laugh left; laughs asked for while laughing add up.
  float timerLaugh = 0.0f;

 protected:
  void OnEnable() override;
  // The path follower comes back on however the laugh ends, so that no later state is left
  // without it.
  void OnDisable() override;
  void Update() override;
  void OnFinishLaughing();

 private:
  void SetPathFollowerEnabled(bool enabled);

  bool bStartLaugh = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
