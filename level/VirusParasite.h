#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/core/CompGetter.h"

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;
class Character;
class CharacterCountingTrigger;

// The parasite riding on a creature's head: every other creature that enters its kill volume
// explodes; viruses and its host are spared.
class VirusParasite : public engine::Behaviour {
  ENGINE_TYPE(VirusParasite, engine::Behaviour)

  VirusParasite();
  ~VirusParasite() override;

  void SetHostBlorin(BlorinInGame* blorinToSet);
  void OnBlorinEnteredDeathTrigger(Character* character);
  // The creature it rides on, or null.
  BlorinInGame* carrier();
  // Its carrier leaves play: from now on it harms nobody, and it goes.
  void End();

  // A character its volume made explode.
  static inline engine::Event<VirusParasite*, Character*> onCharacterExplodedEvent;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  CharacterCountingTrigger* deathTrigger() { return _deathTrigger.Get(this); }

  CompGetter<CharacterCountingTrigger> _deathTrigger;
  engine::Ref<BlorinInGame> hostBlorin;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
