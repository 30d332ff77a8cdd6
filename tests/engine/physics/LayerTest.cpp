/*
 * Checks layer names, layer masks and the layer collision matrix against a running Engine. Each
 * test builds its Engine first, since the static LayerMask and Physics calls work on that engine's
 * state, and then fills it with objects from the shared scene helpers. The physics cases run one
 * fixed step of 0.02 s per frame, so a frame count is also a simulated time. Whether two layers
 * collide is read from where a ball ends up: resting on the floor or well below its top.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsScene.h"

using namespace engine;
using namespace physics_test;

namespace {

// A layer of -1 means that no layer has the name; the empty name is such a case as well.
struct NameCase {
  const char* name;
  int layer;
};

class DefaultLayers : public ::testing::TestWithParam<NameCase> {};

TEST_P(DefaultLayers, HaveTheirUsualNames) {
  Engine engine;
  EXPECT_EQ(LayerMask::NameToLayer(GetParam().name), GetParam().layer);
  // The way back is asked only for real layers, since -1 is no index to look up.
  if (GetParam().layer >= 0) {
    EXPECT_EQ(LayerMask::LayerToName(GetParam().layer), GetParam().name);
  }
}

INSTANTIATE_TEST_SUITE_P(Names, DefaultLayers,
                         ::testing::Values(NameCase{"Default", 0}, NameCase{"TransparentFX", 1},
                                           NameCase{"Ignore Raycast", 2}, NameCase{"Water", 4}, NameCase{"UI", 5},
                                           NameCase{"CharacterGhost", -1}, NameCase{"", -1}));

TEST(Layers, UserLayersAreNamedAtRunTime) {
  Engine engine;
  EXPECT_TRUE(LayerMask::SetLayerName(8, "CharacterGhost"));
  EXPECT_TRUE(LayerMask::SetLayerName(9, "Virus"));
  EXPECT_TRUE(LayerMask::SetLayerName(10, "VirusGhost"));
  EXPECT_EQ(LayerMask::NameToLayer("Virus"), 9);
  EXPECT_EQ(LayerMask::LayerToName(10), "VirusGhost");
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  // An index past the last layer reads as an empty name, just like the unnamed layer 3.
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  // One bit per named layer: 1 for layer 0 plus 512 for layer 9 gives 513.
  EXPECT_EQ(LayerMask::GetMask("Default", "Virus"), (1 << 0) | (1 << 9));
  // A name that no layer has adds no bit, so only 1 << 10 = 1024 is left.
  EXPECT_EQ(LayerMask::GetMask({"VirusGhost", "Nowhere"}), 1 << 10);

  // Made before the two refused calls, so that it sees the message of each: one for the built-in
  // layer 0, one for 32, which is past the last layer, 31.
  LogCapture capture;
  EXPECT_FALSE(LayerMask::SetLayerName(0, "Ground"));
  EXPECT_FALSE(LayerMask::SetLayerName(32, "Far"));
  EXPECT_EQ(capture.Count("cannot be named"), 2);
  EXPECT_EQ(LayerMask::LayerToName(0), "Default");
}

TEST(Layers, NamesBelongToTheirEngine) {
  {
    // The inner scope ends this engine before the next one is made, so a name kept outside the
    // engine would show up in the second lookup.
    Engine engine;
    LayerMask::SetLayerName(8, "CharacterGhost");
  }
  Engine engine;
  EXPECT_EQ(LayerMask::NameToLayer("CharacterGhost"), -1);
}

struct MatrixCase {
  const char* name;
  int ballLayer;
  int floorLayer;
  std::vector<std::pair<int, int>> ignored;
  bool lands;
};

class LayerMatrix : public ::testing::TestWithParam<MatrixCase> {};

TEST_P(LayerMatrix, DecidesWhetherABallLandsOnTheFloor) {
  const MatrixCase& c = GetParam();
  Engine engine;
  OneStepPerFrame(engine);
  for (auto [a, b] : c.ignored) Physics::IgnoreLayerCollision(a, b);
  auto* floor = Floor();
  floor->sceneObject()->SetLayer(c.floorLayer);
  auto* ball = Sphere("Ball", {0, 1, 0}, 0.5f);
  ball->sceneObject()->SetLayer(c.ballLayer);
  Body(ball);
  // 50 steps make one second. A ball that meets nothing falls about 5 m, from 1 to about -4, while
  // one that lands rests with its centre at its radius, 0.5.
  engine.RunFrames(50);
  float y = ball->transform()->position().y;
  if (c.lands) {
    EXPECT_NEAR(y, 0.5f, 0.03f);
  } else {
    EXPECT_LT(y, -2.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LayerMatrix,
                         ::testing::Values(MatrixCase{"defaults", 0, 0, {}, true},
                                           MatrixCase{"ignoredPair", 8, 9, {{8, 9}}, false},
                                           MatrixCase{"ignoredPairOtherOrder", 9, 8, {{8, 9}}, false},
                                           MatrixCase{"otherPairIgnored", 8, 0, {{8, 9}}, true},
                                           MatrixCase{"sameLayerIgnored", 8, 8, {{8, 8}}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Layers, MatrixIsSymmetricAndReadable) {
  Engine engine;
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 7));
  Physics::IgnoreLayerCollision(7, 3);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(3, 7));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(7, 3));
  // The third argument set to false turns the collision back on, again for both orders of the
  // pair.
  Physics::IgnoreLayerCollision(3, 7, false);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(7, 3));
}

enum class Change { ObjectLayer, Matrix };

class RunTimeLayerChange : public ::testing::TestWithParam<Change> {};

TEST_P(RunTimeLayerChange, DropsARestingBallThroughTheFloorOnTheNextStep) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* floor = Floor();
  floor->sceneObject()->SetLayer(8);
  // The ball starts on layer 0, so this rule doesn't touch it yet and it can come to rest on the
  // floor first.
  Physics::IgnoreLayerCollision(8, 9);
  auto* ball = Sphere("Ball", {0, 0.5f, 0}, 0.5f);
  auto* rb = Body(ball);
  engine.RunFrames(150);
  // The ball has to be asleep here, because the point is that a layer change also reaches a body
  // that is no longer being simulated.
  ASSERT_TRUE(rb->IsSleeping());
  ASSERT_NEAR(ball->transform()->position().y, 0.5f, 0.03f);
  if (GetParam() == Change::ObjectLayer)
    ball->sceneObject()->SetLayer(9);
  else
    Physics::IgnoreLayerCollision(0, 8);
  // 30 steps are 0.6 s, in which a freed ball drops about 1.8 m.
  engine.RunFrames(30);
  EXPECT_LT(ball->transform()->position().y, -0.5f);
}

INSTANTIATE_TEST_SUITE_P(Ways, RunTimeLayerChange, ::testing::Values(Change::ObjectLayer, Change::Matrix));

TEST(Layers, PartsOfOneBodyMeetOthersByTheirOwnLayer) {
  Engine engine;
  OneStepPerFrame(engine);
  Physics::IgnoreLayerCollision(8, 9);
  auto* floor = Floor();
  floor->sceneObject()->SetLayer(8);
  // The root has a body but no collider; its two ends are child colliders 1 m to either side.
  auto* root = Spawn("Dumbbell", {0, 1, 0});
  auto* rb = root->AddComponent<Rigidbody>();
  auto* ghost = Sphere("GhostEnd", {-1, 0, 0}, 0.4f, root->transform());
  ghost->sceneObject()->SetLayer(9);
  auto* solid = Sphere("SolidEnd", {1, 0, 0}, 0.4f, root->transform());
  EXPECT_EQ(ghost->attachedRigidbody(), rb);
  EXPECT_EQ(solid->attachedRigidbody(), rb);
  engine.RunFrames(60);
  // The solid end rests on the floor; the ghost end sank through it.
  EXPECT_NEAR(solid->transform()->position().y, 0.4f, 0.1f);
  EXPECT_LT(ghost->transform()->position().y, solid->transform()->position().y - 0.3f);

  // Queries see the parts by their layers too.
  RaycastHit hit;
  Vector3 ghostAt = ghost->transform()->position();
  // The mask keeps only layer 9, so neither the floor nor the solid end can answer. The hit names
  // the part as its collider, but the body and the body's transform for the rest.
  ASSERT_TRUE(Physics::Raycast(ghostAt + Vector3(0, 3, 0), {0, -1, 0}, hit, 10.0f, 1 << 9));
  EXPECT_EQ(hit.collider.get(), ghost);
  EXPECT_EQ(hit.rigidbody.get(), rb);
  EXPECT_EQ(hit.transform.get(), root->transform());
}

}  // namespace
