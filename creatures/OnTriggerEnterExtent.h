#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Collider;
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;
class RailCamera;

// A trigger volume that widens the rail camera's picture: while player creatures are inside, the
// camera also keeps objectsToFollow in view (for good with doNotRemove).
class OnTriggerEnterExtent : public engine::Behaviour {
  ENGINE_TYPE(OnTriggerEnterExtent, engine::Behaviour)

  static constexpr float DELAY_REMOVE = 3.0f;

  static void Reflect(engine::Reflector& r);

  void UnfollowCharacter(BlorinInGame* blorin);
  // Death handler.
  void RemoveBlorin(BlorinInGame* blorin);
  // Rescue handler: the rescued creature counts as inside for DELAY_REMOVE more seconds.
  void RemoveBlorin(int32_t numRescued, BlorinInGame* blorin);

  const std::vector<engine::Ref<BlorinInGame>>& blorinsInside() const { return innerBlorins; }

  std::vector<engine::Ref<engine::SceneObject>> objectsToFollow;
  bool doNotRemove = false;

 protected:
  // Takes the rail camera of the level's camera configuration.
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 private:
  engine::Routine CoDelayedRemoveBlorin(engine::Ref<BlorinInGame> blorin);
  bool IsInside(const BlorinInGame* blorin) const;
  // Takes the creature, and any destroyed one, off the list; the last one out ends the framing.
  void Release(const BlorinInGame* blorin);

  std::vector<engine::Ref<BlorinInGame>> innerBlorins;
  engine::Ref<RailCamera> railCamera;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
