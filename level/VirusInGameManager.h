#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "level/VirusType.h"

namespace engine {
class Reflector;
class SceneObject;
class Transform;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class GameState;
class Virus;

// The level's viruses, living or dead, and the templates of the virus kinds by their type.
class VirusInGameManager : public engine::Behaviour {
  ENGINE_TYPE(VirusInGameManager, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  // Takes in every active virus of the scene, in a shuffled order.
  void Init();
  // A virus of the kind, made under parent and reported to the playing substate; null when the
  // kind has no template or the template carries no virus.
  Virus* SpawnVirus(VirusType virusType, engine::Transform* parent);
  void OnVirusSpawned(Virus* virus);
  // Destroyed viruses read as null.
  std::vector<Virus*> GetAllViruses() const;
  int GetNumViruses() const { return static_cast<int>(allViruses.size()); }
  int GetNumVirusesAlive() const;
  // Sets the stunnable switch of every virus of the level's roster.
  void SetAllVirusesStunnable(bool stunnable);
  template <class T>
  bool AnyVirusOnState() const;

  engine::Ref<GameState> gameState;
  std::vector<engine::Ref<engine::SceneObject>> virusTemplates;

 private:
  std::vector<engine::Ref<Virus>> allViruses;
};

}  // namespace Tolvan::Blorins::BlorinsWorld

#include "creatures/CharacterStates.h"
#include "level/Virus.h"

namespace Tolvan::Blorins::BlorinsWorld {

template <class T>
bool VirusInGameManager::AnyVirusOnState() const {
  for (const auto& virus : allViruses)
    if (CharacterStates* machine = virus ? virus->states() : nullptr)
      if (machine->IsInState<T>()) return true;
  return false;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
