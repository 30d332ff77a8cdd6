#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/math/VectorMath.h"
#include "level/VirusSnotBlorinDetector.h"

namespace {

using Tolvan::Blorins::BlorinsWorld::VirusSnotBlorinDetector;
using Line = VirusSnotBlorinDetector::FireLine;
using Target = VirusSnotBlorinDetector::Target;
using Shot = VirusSnotBlorinDetector::Shot;

// A virus at the origin spitting along +z at 20 m/s; its aiming point is 1 m ahead.
Line FireAlongZ(float obstacleDistance = 10.0f, float g = -9.81f, float speed = 20.0f) {
  Line line;
  line.S = {0.0f, 0.0f, 0.0f};
  line.F = {0.0f, 0.0f, 1.0f};
  line.R = {1.0f, 0.0f, 0.0f};
  line.U = {0.0f, 1.0f, 0.0f};
  line.P = line.S + line.F * VirusSnotBlorinDetector::kAimAhead;
  line.projectileSpeed = speed;
  line.g = g;
  line.obstacleDistance = obstacleDistance;
  return line;
}

Target Creature(engine::Vector3 C, engine::Vector3 v, const Line& line, float radius = 0.25f) {
  Target target;
  target.C = C;
  target.velocity = v;
  target.v = v;
  target.vAcross = engine::Geometry::ProjectVectorOnPlane(line.F, v);
  target.radius = radius;
  return target;
}

struct AimCase {
  std::string name;
  engine::Vector3 C;
  engine::Vector3 v;
  bool walking;
  float obstacleDistance;
  float g;
  float speed;
  bool shot;
  float projectileTime;
  float characterTime;
};

class AimCases : public ::testing::TestWithParam<AimCase> {};

// A creature 3 m to the left of the line of fire, 5 m out: walking across at s m/s it meets the
// projectile at (0, 0, 5), 4 m beyond the aiming point, so it must be fired at when the creature is
// 0.2 s × s short of that point.
TEST_P(AimCases, GiveTheShotTimesOrNoShotAndNeverANaN) {
  const AimCase& c = GetParam();
  const Line line = FireAlongZ(c.obstacleDistance, c.g, c.speed);
  Shot shot;
  shot.projectileTimeToHit = -1.0f;
  shot.characterTimeToReachHitPoint = -1.0f;
  const bool found = VirusSnotBlorinDetector::Aim(line, Creature(c.C, c.v, line), c.walking, shot);
  EXPECT_EQ(found, c.shot);
  if (!found) return;
  EXPECT_TRUE(std::isfinite(shot.projectileTimeToHit));
  EXPECT_TRUE(std::isfinite(shot.characterTimeToReachHitPoint));
  EXPECT_NEAR(shot.projectileTimeToHit, c.projectileTime, 1e-3f);
  EXPECT_NEAR(shot.characterTimeToReachHitPoint, c.characterTime, 1e-3f);
}

// The crossing parabola: launched 3 m to the side at 6 m/s across, from the height at which it drops
// exactly onto the line of fire when it reaches it.
constexpr float kCrossHeight = 9.81f / 72.0f * 9.0f;
// The drop along the line of fire: 2 m above it, 3 m beyond the aiming point, 1 m/s down, 2 m/s on.
const float kDropTime = (1.0f - std::sqrt(1.0f + 2.0f * 9.81f * 2.0f)) / -9.81f;

INSTANTIATE_TEST_SUITE_P(
    TargetSpeeds, AimCases,
    ::testing::Values(
        AimCase{"walks1", {-3, 0, 5}, {1, 0, 0}, true, 10, -9.81f, 20, true, 0.0f, 2.8f},
        AimCase{"walks2", {-3, 0, 5}, {2, 0, 0}, true, 10, -9.81f, 20, true, 0.0f, 1.3f},
        AimCase{"walks4", {-3, 0, 5}, {4, 0, 0}, true, 10, -9.81f, 20, true, 0.0f, 0.55f},
        AimCase{"walks10", {-3, 0, 5}, {10, 0, 0}, true, 10, -9.81f, 20, true, 0.0f, 0.1f},
        AimCase{"standsStill", {-3, 0, 5}, {0, 0, 0}, true, 10, -9.81f, 20, false, 0, 0},
        AimCase{"walksAway", {-3, 0, 5}, {-2, 0, 0}, true, 10, -9.81f, 20, false, 0, 0},
        AimCase{"walksAlongTheLine", {0, 0, 5}, {0, 0, 2}, true, 10, -9.81f, 20, false, 0, 0},
        AimCase{"walksTowardTheVirus", {0, 0, 5}, {0, 0, -2}, true, 10, -9.81f, 20, false, 0, 0},
        AimCase{"crossesBehindTheAimingPoint", {-3, 0, 0.5f}, {2, 0, 0}, true, 10, -9.81f, 20, false, 0, 0},
        AimCase{"crossesBeyondTheObstacle", {-3, 0, 5}, {2, 0, 0}, true, 3, -9.81f, 20, false, 0, 0},
        AimCase{"crossesTooHigh", {-3, 3, 5}, {2, 0, 0}, true, 10, -9.81f, 20, false, 0, 0},
        AimCase{"noProjectileSpeed", {-3, 0, 5}, {2, 0, 0}, true, 10, -9.81f, 0, false, 0, 0},
        AimCase{"fallsAcross", {-3, kCrossHeight, 5}, {6, 0, 0}, false, 10, -9.81f, 20, true, 0.2f, 0.5f},
        AimCase{"fallsAcrossOutOfReach", {-3, 8, 5}, {6, 0, 0}, false, 10, -9.81f, 20, false, 0, 0},
        AimCase{"fallsAcrossBeyondTheObstacle", {-3, kCrossHeight, 5}, {6, 0, 0}, false, 3, -9.81f, 20, false, 0, 0},
        AimCase{"fallsAcrossWithoutGravity", {-3, 1, 5}, {6, 0, 0}, false, 10, 0.0f, 20, true, 0.2f, 0.5f},
        AimCase{"fallsAlong", {0, 2, 4}, {0, -1, 2}, false, 10, -9.81f, 20, true,
                (3.0f + 2.0f * kDropTime) / 20.0f, kDropTime},
        AimCase{"risesAlong", {0, 2, 4}, {0, 1, 2}, false, 10, -9.81f, 20, false, 0, 0},
        AimCase{"dropsStraightDown", {0.5f, 2, 4}, {0, -1, 0}, false, 10, -9.81f, 20, true, 3.0f / 20.0f, kDropTime},
        AimCase{"dropsBesideTheLine", {2.0f, 2, 4}, {0, -1, 0}, false, 10, -9.81f, 20, false, 0, 0},
        AimCase{"dropsWithoutGravity", {0.5f, 2, 4}, {0, -1, 0}, false, 10, 0.0f, 20, false, 0, 0}),
    [](const ::testing::TestParamInfo<AimCase>& info) { return info.param.name; });

}  // namespace
