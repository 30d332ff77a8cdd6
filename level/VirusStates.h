#pragma once
#include "creatures/CharacterStates.h"
#include "engine/core/Ref.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;

// The virus machine: the creature machine with the slots of eating, anger, the event state,
// laughing and alert. A virus is never hurt: an ouch stuns it, and a stun while stunned lasts longer.
class VirusStates : public CharacterStates {
  ENGINE_TYPE(VirusStates, CharacterStates)

  static void Reflect(engine::Reflector& r);

  void doOuch() override;
  void doStunned(float timeFreeze) override;

  // Each of these needs its slot to hold its own kind of state; with another kind it logs a
  // warning and does nothing.
  virtual void doEatBlorin(BlorinInGame* blorin, bool bKill);
  virtual void doVirusEvent();
  virtual void doAngry();
  // Laughs asked for close together add up.
  virtual void doLaugh(float timerL);
  // The laugh finishes at its next frame; the laughing state stays current until then.
  virtual void stopLaugh();
  virtual void doAlert(BlorinInGame* blorinDetected);

  engine::Ref<CharacterState> eating;
  engine::Ref<CharacterState> angry;
  engine::Ref<CharacterState> virusEvent;
  engine::Ref<CharacterState> laughing;
  engine::Ref<CharacterState> alert;

 protected:
  void Start() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
