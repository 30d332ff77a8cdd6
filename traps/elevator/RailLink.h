#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class ParticleSystem;
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class Character;
class JumpBlock;
class WayPoint;

// One station of an elevator's rail, linked to its neighbours; a rider may get
// off at its landing way points.
class RailLink : public engine::Behaviour {
  ENGINE_TYPE(RailLink, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  // From the front neighbour toward this station, not normalised; zero without
  // one.
  engine::Vector3 FrontDir() const;
  // From the back neighbour toward this station, not normalised; zero without
  // one.
  engine::Vector3 BackDir() const;
  // An end of the rail: exactly one neighbour.
  bool IsOneWay() const;
  // The landing way point within 15 degrees of the creature's heading, the
  // later of equal angles; none when no active one lies there.
  WayPoint* GetBestWayPoint(Character* character) const;

  engine::Ref<RailLink> _backRailLink;
  engine::Ref<RailLink> _frontRailLink;
  // Shown while a snap to this station runs; may be none.
  engine::Ref<engine::ParticleSystem> elevatorParticles;
  // Switched on when the platform reaches the station.
  std::vector<engine::Ref<JumpBlock>> jumpBlocks;
  std::vector<engine::Ref<WayPoint>> landingWayPoints;

  static constexpr float kMaxLandingAngle = 15.0f;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
