#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"

namespace engine {
class Collider;
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class Character;
class WayPoint;

// A trigger volume where airborne creatures come down: once a creature that landed inside walks
// again, it is put on the candidate segment that runs most nearly along its facing.
class JoinPathTrigger : public engine::Behaviour {
  ENGINE_TYPE(JoinPathTrigger, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  engine::Routine CoJoinPath(engine::Ref<Character> character);
  // Negative, zero or positive as wp1's offset from refPos makes a smaller, equal or larger angle
  // with the creature's facing than wp2's, both seen from above.
  static float MinorAngleWithForwardComparer(const Character* character, const engine::Vector3& refPos,
                                             const WayPoint* wp1, const WayPoint* wp2);

  // Must not be empty.
  std::vector<engine::Ref<WayPoint>> candidateWaypoints;

 protected:
  void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
