/*
 * Builds the same crowded scene twice, each time with a new engine, and compares a single hash of
 * the outcome. Any difference in a float's bits or in the order of logged events changes the hash
 * with near certainty.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tests/engine/physics/PhysicsScene.h"

using namespace engine;
using namespace physics_test;

namespace {

// Works on the bits of the float, not its value, so even a difference in the last digit counts.
// The result depends on the order of the calls.
uint64_t Mix(uint64_t h, float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return (h ^ bits) * 1099511628211ull;
}

// A pile of capsules, spheres and boxes dropped into a walled pit with a trigger, stepped for 4 s;
// the hash covers every position, rotation and event.
uint64_t RunPile() {
  Engine engine;
  OneStepPerFrame(engine);
  Floor();
  Box("WallL", {-3, 2, 0}, {1, 4, 8});
  Box("WallR", {3, 2, 0}, {1, 4, 8});
  auto* zone = Box("Zone", {0, 1, 0}, {4, 2, 4});
  zone->SetIsTrigger(true);
  auto* log = Log(zone);
  std::vector<Transform*> movers;
  for (int i = 0; i < 30; ++i) {
    // Computed from the index, without random numbers: i = 7 gives x = 0.1, y = 3, z = 0.4. The
    // small offsets keep the stacks uneven, so bodies topple against each other.
    Vector3 at(float(i % 5) - 2.0f + 0.1f * float(i % 3), 2.0f + float(i / 5), float(i % 4) * 0.3f - 0.5f);
    Collider* c = nullptr;
    if (i % 3 == 0) {
      auto* capsule = Spawn("Capsule", at)->AddComponent<CapsuleCollider>();
      capsule->SetRadius(0.3f);
      capsule->SetHeight(1.0f);
      c = capsule;
    } else if (i % 3 == 1) {
      c = Sphere("Ball", at, 0.35f);
    } else {
      c = Box("Crate", at, {0.6f, 0.5f, 0.7f});
    }
    Body(c);
    movers.push_back(c->transform());
  }
  engine.RunFrames(200);
  uint64_t h = 1469598103934665603ull;
  for (Transform* t : movers) {
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) h = Mix(h, v);
  }
  for (auto& line : log->lines)
    for (char ch : line) h = (h ^ uint64_t(uint8_t(ch))) * 1099511628211ull;
  return h;
}

TEST(Determinism, SameSceneGivesBitIdenticalResults) {
  uint64_t first = RunPile();
  uint64_t second = RunPile();
  EXPECT_EQ(first, second);
}

}  // namespace
