#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;
class GameState;
class RailCamera;

// A camera follow target at a start tube: the rail camera keeps the tube in view while creatures
// are still to come out of it.
class StartExtent : public engine::Behaviour {
  ENGINE_TYPE(StartExtent, engine::Behaviour)

  // Out of line: the references need their complete types.
  StartExtent();
  ~StartExtent() override;

  engine::Ref<RailCamera> railCamera;
  engine::Ref<GameState> gameState;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnBlorinSpawned(BlorinInGame* blorin);
  void OnBlorinResurrected(BlorinInGame* blorin);
};

}  // namespace Tolvan::Blorins::BlorinsWorld
