#pragma once
#include <vector>

#include "creatures/Character.h"
#include "engine/core/Ref.h"
#include "genome/PropDef.h"

namespace engine {
class Reflector;
class SceneObject;
}  // namespace engine

namespace Tolvan {
struct GridShadingConfig;
}

namespace Tolvan::Blorins::BlorinsWorld {

class CatchedItem;
class GameSubstate;

// A player creature in a level: reports heading to an exit, reaching it and dying to the current
// game substate, and carries at most one seed and one power-up prop.
class BlorinInGame : public Character {
  ENGINE_TYPE(BlorinInGame, Character)

  // Out of line: the slots need their complete types.
  BlorinInGame();
  ~BlorinInGame() override;

  static void Reflect(engine::Reflector& r);

  void Init(GameState* gameState) override;
  void OnWayPointReached(WayPoint* wayPoint) override;
  void OnWayPointTargetSet(engine::SceneObject* blorinObj, WayPoint* srcWP, WayPoint* targetWP) override;
  void OnDeath() override;
  // Landed on a virus: with the hammer in its hands it kills it; a stunned virus is left alone.
  void OnCharacterBellow(Character* characterBellow) override;
  // Every virus of the level laughs a while.
  void VirusLaugh();
  // Dies at once with the being-eaten animation.
  void OnEatenByVirus();

  // A creature was eaten by a virus, just before its death starts.
  static inline engine::Event<BlorinInGame*> onEatenByVirusEvent;
  // Also hides the carried items.
  void ShadeExit(const GridShadingConfig& config) override;

  bool HasSeed() const;
  bool HasPowerup() const;
  CatchedItem* GetCatchedSeed() const;
  CatchedItem* GetCatchedPowerup() const;
  void SetCatchedSeed(CatchedItem* item);
  void SetCatchedPowerup(CatchedItem* item);
  // Carries a new seed made from the template in both hands.
  void CatchSceneObjectWithHands(engine::SceneObject* itemTemplate);
  void SetTwoHandsGrabbing(bool grabbing);
  void SetPowerupGrabbing(bool grabbing);
  void PowerUpDeactivateFinish();

  std::vector<engine::Ref<PropDef>> propDefs;
  bool seedCatched = false;
  float armsBlendTime = 0.1f;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void OnExitAnimationFinished();
  void RemoveCatchedItems();
  GameSubstate* currentSubstate();

  engine::Ref<CatchedItem> catchedSeed;
  engine::Ref<CatchedItem> catchedPowerup;
  bool _armsLayerSettled = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
