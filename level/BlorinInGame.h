#pragma once
#include <vector>

#include "creatures/Character.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "genome/PropDef.h"

class SplinePath;

namespace engine {
class Reflector;
class Transform;
}  // namespace engine

namespace Tolvan {
struct GridShadingConfig;
}

namespace Tolvan::Blorins::BlorinsWorld {

class CatchedItem;
class ItemPowerup;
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
  // Dying, going into the exit or standing at the level's end: the parasite on its head goes too.
  void OnGoingToBeRemoved(bool makeItKinematic, bool enableCollisions, bool bChangeLayer, bool stopIt) override;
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

  // Takes the seed at once and carries it once its hands are free of a power-up prop. The routine
  // ends early when the creature leaves play first.
  engine::Routine SeedActivation(engine::Ref<engine::SceneObject> seedTemplate);
  // Holds the power-up's prop in its right hand.
  void OnPowerUpHammer(ItemPowerup* powerUp);
  // Travels along the spline to the target.
  void OnPowerUpTeleport(engine::Transform* teleportT, SplinePath* spline);
  void OnPowerUpExtraSpeed(float extraSpeed);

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
