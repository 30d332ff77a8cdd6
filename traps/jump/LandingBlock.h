#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Collider;
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;
class Character;

// Catches a creature that is airborne over nothing inside the volume and heading toward the
// landing point's height, and gives it the horizontal speed that lands it on the point.
class LandingBlock : public engine::Behaviour {
  ENGINE_TYPE(LandingBlock, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 protected:
  // Listens for creature deaths and rescues from the first frame to the block's end.
  void Start() override;
  void OnDestroy() override;

 public:
  engine::Ref<engine::Transform> landingPoint;
  // The creatures inside not thrown yet; a creature may be listed more than once.
  std::vector<engine::Ref<Character>> characters;

 private:
  // Steers the creature onto the landing point when it may be, and then unlists it once.
  void TryThrow(Character* character);
  void RemoveOnce(const Character* character);
  // A creature that died or was rescued leaves the list entirely.
  void RemoveAll(const Character* character);
  void OnBlorinDead(BlorinInGame* blorin);
  void OnBlorinRescued(int32_t count, BlorinInGame* blorin);
};

}  // namespace Tolvan::Blorins::BlorinsWorld
