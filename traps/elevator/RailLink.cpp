/*
 * Answers geometric questions about one station: the directions in from its neighbours, whether it
 * ends the rail, and which landing point suits a creature's heading. It keeps no state beyond its
 * reflected links and lists.
 */
#include "traps/elevator/RailLink.h"

#include "creatures/Character.h"
#include "creatures/PathFinder.h"
#include "creatures/WayPoint.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "engine/render/ParticleSystem.h"
#include "traps/jump/JumpBlock.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(RailLink)

void RailLink::Reflect(engine::Reflector& r) {
  r.Field("_backRailLink", &RailLink::_backRailLink);
  r.Field("_frontRailLink", &RailLink::_frontRailLink);
  r.Field("elevatorParticles", &RailLink::elevatorParticles);
  r.Field("jumpBlocks", &RailLink::jumpBlocks);
  r.Field("landingWayPoints", &RailLink::landingWayPoints);
}

engine::Vector3 RailLink::FrontDir() const {
  if (!_frontRailLink) return engine::Vec3::zero;
  return transform()->position() - _frontRailLink->transform()->position();
}

engine::Vector3 RailLink::BackDir() const {
  if (!_backRailLink) return engine::Vec3::zero;
  return transform()->position() - _backRailLink->transform()->position();
}

// False for a station with two neighbours and also for one with none.
bool RailLink::IsOneWay() const { return bool(_backRailLink) != bool(_frontRailLink); }

// Starting the best angle at kMaxLandingAngle makes the limit and the search one test. Angles of
// 20, 12 and 9 degrees reject the first, take the second and end with the third; exactly 15 still
// counts. Without a path finder the result is null.
WayPoint* RailLink::GetBestWayPoint(Character* character) const {
  if (!character) return nullptr;
  const PathFinder* path = character->pathFinder();
  float bestAngle = kMaxLandingAngle;
  WayPoint* best = nullptr;
  for (const auto& wayPoint : landingWayPoints) {
    if (!wayPoint || !wayPoint->sceneObject()->activeInHierarchy() || !path) continue;
    const engine::Vector3 toWayPoint = engine::Planar(wayPoint->position() - character->transform()->position());
    const float angle = engine::Angle(toWayPoint, engine::Normalize(engine::Planar(path->_currDir)));
    if (angle <= bestAngle) {
      best = wayPoint.get();
      bestAngle = angle;
    }
  }
  return best;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
