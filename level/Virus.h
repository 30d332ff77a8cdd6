#pragma once
#include "creatures/Character.h"
#include "engine/core/Ref.h"

class VirusParticleEffects;

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;
class EatBlorinDetector;
class VirusStates;

// An enemy character of a level. It walks the graph like a creature but is kept in its own list
// of the traffic map, so creatures and viruses never see each other there. It eats the creatures
// its eat trigger meets, can be stunned while the antivirus is held, and dies under the hammer.
class Virus : public Character {
  ENGINE_TYPE(Virus, Character)

  static void Reflect(engine::Reflector& r);

  // Called once by the roster right after the virus is made: it starts idling on the layer "Virus".
  void Init(GameState* gameState) override;
  // Landed on a creature: the base hop and ouch, then the creature dies, or with the hammer in its
  // hands the virus does.
  void OnCharacterBellow(Character* characterBellow) override;
  void OnGoingToBeRemoved(bool makeItKinematic, bool enableCollisions, bool bChangeLayer, bool stopIt) override;
  // Also reports the death to the current game substate.
  void OnDeath() override;

  // The eat trigger met a creature; each kind answers.
  virtual void OnBlorinDetectedByEatTrigger(BlorinInGame* blorin);
  // Killed by the hammer that blorin holds.
  virtual void DieByHammer(BlorinInGame* blorin);

  bool CanBeStunned() const { return canBeStunned; }
  bool IsStunEnabled() const { return stunEnabled; }
  void SetStunnable(bool stunnable);
  void SetStunEnabled(bool enabled);
  void StunVirusByPowerup(float stunDuration);
  void StartAngry();
  void StartStunned(float timeStunned);
  void Laugh(float timeLaugh);
  VirusStates* virusStates() const;
  // The eat trigger's object, on or off.
  void SetEatTriggerActive(bool active);

  engine::Ref<EatBlorinDetector> eatBlorinDetector;
  engine::Ref<VirusParticleEffects> stunParticleEffects;

 protected:
  void Update() override;
  // The answer of the eating kinds to their eat trigger: the current state's eat.
  void EatBlorin(BlorinInGame* blorin, bool bKill);

 private:
  void SetStunParticlesActive(bool active);
  void OnPrepareFinishGame();

  bool canBeStunned = false;
  bool stunEnabled = true;
  engine::Ref<VirusStates> _virusStates;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
