/*
 * Checks the light bridge, which extends as far as its rays find room, and the surface that
 * changes the pace of creatures walking on it. The bridge tests set a direction by swipe or by
 * direct call, then step the engine and compare the length with speed times frame time. Swipes and
 * the index setter let the length change over frames, while SetActiveDirection applies it at once.
 * The surface tests drop creatures onto a collider and read the speed multiplier of their path
 * finders.
 */
#include <gtest/gtest.h>

#include "tests/traps/TrapKindsWorld.h"
#include "traps/swipe/TrapLightBridge.h"
#include "traps/swipe/TrapLightBridgeSpeed.h"

namespace trapkinds {
namespace {

class LightBridgeTest : public ::testing::Test {
 protected:
  // A bridge at the origin turned to face +x (yaw 90), casting two rays ahead; a wall stands
  // 6 m ahead of one ray and 9 m ahead of the other.
  void SetUp() override {
    auto* root = engine::SceneObject::Create("LightBridge");
    root->SetActive(false);
    root->transform()->SetRotation(engine::Euler(0, 90, 0));
    bridge = root->AddComponent<TrapLightBridge>();
    beam = engine::SceneObject::Create("Beam", root->transform())->transform();
    auto* origins = engine::SceneObject::Create("Rays", root->transform())->transform();
    MakePoint("Left", {0, 0.5f, 1}, origins)->SetRotation(engine::Euler(0, 90, 0));
    MakePoint("Right", {0, 0.5f, -1}, origins)->SetRotation(engine::Euler(0, 90, 0));
    bridge->bridgeTransform = beam;
    bridge->rayOrigins = origins;
    // The walls are created without choosing a layer, so the rays have to accept them all.
    bridge->layerMask = engine::Physics::AllLayers;
    wallNear = MakeWall("Near", {6, 0.5f, 1});
    MakeWall("Far", {9, 0.5f, -1});
    root->SetActive(true);
  }
  engine::SceneObject* MakeWall(const std::string& name, const Vector3& faceAt) {
    auto* wall = engine::SceneObject::Create(name);
    // The given point is where the ray should strike, so the centre of the 1 m cube goes half a
    // metre behind it: a face at x = 6 needs a centre at 6.5.
    wall->transform()->SetPosition(faceAt + Vector3(0.5f, 0, 0));
    wall->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    return wall;
  }
  static MsgEvtSwipeMoved Swipe(int16_t direction) {
    MsgEvtSwipeMoved swipe;
    swipe.direction = direction;
    return swipe;
  }

  engine::Engine engine;
  TrapLightBridge* bridge = nullptr;
  engine::Transform* beam = nullptr;
  engine::SceneObject* wallNear = nullptr;
};

TEST_F(LightBridgeTest, TheBridgeTakesItsHeadingFromItsYawAndStartsRetracted) {
  EXPECT_EQ(bridge->TrapDirectionIndex(), 1);
  EXPECT_EQ(bridge->Length(), 0.0f);
  // The shorter ray decides: of 6 m and 9 m the bridge gets 6, so neither side runs into a wall.
  EXPECT_NEAR(bridge->AvailableLength(), 6.0f, 1e-3f);
  struct Case {
    float yaw;
    int index;
  };
  // The index is the number of whole quarter turns, rounded down and not to the nearest: 89.9
  // gives 0 and 269 gives 2. Negative yaws wrap first, so -10 counts as 350 and gives 3.
  for (const Case& c : {Case{0, 0}, Case{89.9f, 0}, Case{180, 2}, Case{269, 2}, Case{270, 3}, Case{-10, 3}}) {
    auto* object = engine::SceneObject::Create("Other");
    object->transform()->SetRotation(engine::Euler(0, c.yaw, 0));
    EXPECT_EQ(object->AddComponent<TrapLightBridge>()->TrapDirectionIndex(), c.index) << c.yaw;
  }
}

TEST_F(LightBridgeTest, ItExtendsOnlyForItsOwnDirectionAndRetractsAtItsSpeed) {
  // The bridge faces direction 1, so a swipe to 0 is recorded as a direction but must not extend
  // it.
  bridge->OnSwipeMoved(Swipe(0));
  engine.RunFrames(3);
  EXPECT_EQ(bridge->Length(), 0.0f);
  bridge->OnSwipeMoved(Swipe(1));
  EXPECT_EQ(bridge->GetActiveDirection(), 1);
  engine.Step();
  // The speed is 75 m/s and a frame lasts a thirtieth of a second, so one frame adds 2.5 m.
  EXPECT_NEAR(bridge->Length(), 75.0f / 30.0f, 1e-3f);
  engine.RunFrames(3);
  // Growth goes 2.5, 5, then would reach 7.5 but stops at the 6 m available.
  EXPECT_NEAR(bridge->Length(), 6.0f, 1e-3f);
  bridge->OnSwipeMoved(Swipe(2));
  engine.Step();
  EXPECT_NEAR(bridge->Length(), 6.0f - 75.0f / 30.0f, 1e-3f);
  engine.RunFrames(3);
  // From 3.5 the length falls to 1 and then to exactly 0; it is clamped and does not go negative.
  EXPECT_EQ(bridge->Length(), 0.0f);
}

TEST_F(LightBridgeTest, AnObstacleMovingInCutsTheBridgeAtOnce) {
  bridge->SetActiveDirection(1);
  // No Step comes before this check: the direct setter puts the bridge at full length immediately.
  EXPECT_NEAR(bridge->Length(), 6.0f, 1e-3f);
  wallNear->transform()->SetPosition({3.5f, 0.5f, 1});
  engine.Step();
  // The wall's centre at 3.5 puts its face at 3. Retracting at normal speed would only reach 6 -
  // 2.5 = 3.5 in this frame, so 3 proves that the cut ignores the speed.
  EXPECT_NEAR(bridge->Length(), 3.0f, 1e-3f);
  // Setting another direction drops it at once.
  bridge->SetActiveDirection(3);
  EXPECT_EQ(bridge->Length(), 0.0f);
  // Unlike the setter above, this one only changes the direction. The length is still 0 right
  // after it and grows over the following frames, 2.5 and then 3.
  bridge->SetActiveDirectionIndex(1);
  EXPECT_EQ(bridge->Length(), 0.0f);
  engine.RunFrames(3);
  EXPECT_NEAR(bridge->Length(), 3.0f, 1e-3f);
}

TEST_F(LightBridgeTest, WithNothingInFrontTheBridgeHasNoLength) {
  engine::Object::DestroyImmediate(engine::SceneManager::GetActiveScene()->Find("Near"));
  engine::Object::DestroyImmediate(engine::SceneManager::GetActiveScene()->Find("Far"));
  bridge->SetActiveDirection(1);
  engine.RunFrames(3);
  // A ray that hits nothing counts as no room, not as unlimited room, so the bridge stays
  // retracted even in its own direction.
  EXPECT_EQ(bridge->Length(), 0.0f);
}

TEST(LightBridgeSpeedTest, CreaturesWalkingAlongTheSurfaceSpeedUpAndAgainstItSlowDown) {
  engine::Engine engine;
  // A 10 m surface along +z that creatures drop onto.
  auto* surface = engine::SceneObject::Create("Surface");
  surface->AddComponent<engine::BoxCollider>()->SetSize({10, 0.2f, 10});
  surface->AddComponent<TrapLightBridgeSpeed>();
  struct Case {
    Vector3 walking;
    float multiplier;
  };
  // The sideways walker gets 2 like the one going along, so only walking against the surface's +z
  // slows a creature down.
  const Case cases[] = {{{0, 0, 1}, 2.0f}, {{0, 0, -1}, 0.8f}, {{1, 0, 0}, 2.0f}};
  std::vector<PathFinder*> followers;
  for (size_t i = 0; i < std::size(cases); ++i) {
    Creature c = MakeCreature("Walker" + std::to_string(i), {-3.0f + 3.0f * static_cast<float>(i), 0.9f, 0}, true, true);
    c.body->SetUseGravity(true);
    // Set by hand, because the test gives these creatures no path to take a walking direction
    // from.
    c.pathFinder->_currDir = cases[i].walking;
    // The Creature handle ends with each round, but the path finder belongs to the scene and can
    // still be read after the loop.
    followers.push_back(c.pathFinder);
  }
  engine.RunFrames(20);
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_FLOAT_EQ(followers[i]->_speedMultiplier, cases[i].multiplier) << i;
  // Stepping off the surface brings the speed back.
  followers[0]->transform()->SetPosition({-3, 10, 0});
  // Without this the creature would fall from 10 m back toward the surface.
  followers[0]->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
  engine.RunFrames(3);
  EXPECT_FLOAT_EQ(followers[0]->_speedMultiplier, 1.0f);
}

// A retracted bridge keeps its surface, squeezed to no length: whoever touches it keeps its pace.
TEST(LightBridgeSpeedTest, ARetractedSurfaceChangesNobodysPace) {
  engine::Engine engine;
  auto* deck = engine::SceneObject::Create("Deck");
  // Zero scale along z squeezes the surface below to no length while its collider component stays
  // in place.
  deck->transform()->SetLocalScale({1, 1, 0});
  auto* surface = engine::SceneObject::Create("Surface", deck->transform());
  surface->AddComponent<engine::BoxCollider>()->SetSize({10, 0.2f, 10});
  surface->AddComponent<TrapLightBridgeSpeed>();
  Creature c = MakeCreature("Walker", {0, 0.9f, 0}, true, true);
  c.body->SetUseGravity(true);
  // The same direction that doubles the pace on a full surface, so a result of 1 can only come
  // from the squeezed length.
  c.pathFinder->_currDir = {0, 0, 1};
  engine.RunFrames(20);
  EXPECT_FLOAT_EQ(c.pathFinder->_speedMultiplier, 1.0f);
}

}  // namespace
}  // namespace trapkinds
