#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/core/CompGetter.h"

namespace engine {
class Reflector;
class SceneObject;
class Transform;
}  // namespace engine

#include "genome/BlorinEnums.h"
#include "genome/BlorinSkin.h"

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;
class GameState;

// Where a creature is in the level: the roster parent it hangs under.
enum class BlorinInGameState : int32_t { Unspawned = 0, Spawned = 1, Rescued = 2, Dead = 3 };
inline constexpr int32_t kNumBlorinInGameStates = 4;

// The level's creatures. Each hangs under the parent object of its state, so every count is a child
// count and moving a creature is a re-parenting.
class BlorinsInGameManager : public engine::Behaviour {
  ENGINE_TYPE(BlorinsInGameManager, engine::Behaviour)

  using OnBlorinCreatedDelegate = engine::Event<BlorinInGame*>;

  static constexpr int32_t kNumInGameBlorins = 4;

  // Out of line: the cached lookup needs its complete type.
  BlorinsInGameManager();
  ~BlorinsInGameManager() override;

  static void Reflect(engine::Reflector& r);

  // Builds the parents and generates every creature of the level, inactive and Unspawned.
  void Init();
  void OnBlorinInstantiated(engine::SceneObject* blorinInstance);
  void OnBlorinInGameStateChanged(engine::SceneObject* blorinObj, BlorinInGameState inGameState);
  engine::SceneObject* GetBlorinInState(BlorinInGameState state) const;
  std::vector<engine::SceneObject*> GetAllBlorinsInState(BlorinInGameState state) const;
  int32_t GetNumBlorinsInState(BlorinInGameState state) const;
  bool AnyBlorinInState(BlorinInGameState state) const { return GetNumBlorinsInState(state) > 0; }
  int32_t GetNumTotalBlorinsIngame() const;
  static bool BlorinIsReadyToBeTapped(BlorinInGame* spawnedBlorin);

  GameState* gameState();

  bool shufleGeneratedBlorins = true;
  std::array<engine::Ref<engine::Transform>, kNumBlorinInGameStates> blorinsParents;

  static inline OnBlorinCreatedDelegate onBlorinCreatedEvent;
  // An endless level's roster ran out of creatures to release and made a new batch of this size.
  static inline engine::Event<int32_t> onEndlessRefillEvent;

 private:
  void InitBlorins();
  std::vector<engine::SceneObject*> GenerateBlorinsFromGameSession();
  std::vector<engine::SceneObject*> GenerateEndlessBlorins();
  std::vector<engine::SceneObject*> GenerateBlorins(const std::vector<BlorinSkin>& skins);
  engine::SceneObject* GenerateRandomBlorin();
  BlorinSkin GetRandomBlorinOfFamily(BlorinFamilySubType blorinFamilySubType);
  BlorinFamilySubType WorldFamilySubType();
  void RemoveLeftOverBlorinsOnParent(engine::Transform* parent);
  bool Endless();

  CompGetter<GameState> _gameState;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
