#include <gtest/gtest.h>

#include "tests/traps/TrapKindsWorld.h"
#include "level/BlorinInGame.h"
#include "traps/swipe/TrapTractorBeam.h"

namespace trapkinds {
namespace {

// The layer of the scenery that ends the beam's carrying range.
constexpr int kWallLayer = 9;

class TractorBeamTest : public ::testing::Test {
 protected:
  // A beam whose ray starts 3 m up at the origin and runs along +x; a wall's face stands 9.5 m
  // along it, and a Blorin floats 4 m along it, half a metre below the ray.
  void SetUp() override {
    auto* root = engine::SceneObject::Create("Beam");
    root->SetActive(false);
    beam = root->AddComponent<TrapTractorBeam>();
    beam->rayOrigin = MakePoint("Origin", {0, 3, 0}, root->transform());
    beam->beamTransform = MakePoint("Mesh", {0, 3, 0}, root->transform());
    beam->layerMask = engine::Physics::AllLayers;
    beam->worldLayerMask = 1 << kWallLayer;
    auto* wall = engine::SceneObject::Create("Wall");
    wall->SetLayer(kWallLayer);
    wall->transform()->SetPosition({10, 3, 0});
    wall->AddComponent<engine::BoxCollider>()->SetSize({1, 6, 4});
    root->SetActive(true);
    blorin = MakeFloating("Blorin", {4, 2.5f, 0});
  }
  // A Blorin standing a metre tall above its position, whose machine has a falling slot beside its
  // jumping one.
  Creature MakeFloating(const std::string& name, const Vector3& at) {
    Creature c = MakeCreature<BlorinInGame>(name, at, false);
    c.character->GetComponent<engine::CapsuleCollider>()->SetCenter({0, 0.5f, 0});
    auto* fallingObject = engine::SceneObject::Create("Falling", c.states->transform());
    fallingObject->SetActive(false);
    auto* falling = fallingObject->AddComponent<RecordingState>();
    falling->characterStates = c.states;
    c.states->falling = falling;
    return c;
  }
  static MsgEvtWheelSpun Spin(bool pressed, float delta) {
    MsgEvtWheelSpun spin;
    spin.pressed = pressed;
    spin.delta = delta;
    return spin;
  }
  // One held frame of the slider.
  void Hold(float delta) {
    beam->OnWheelSpun(Spin(true, delta));
    engine.Step();
  }

  engine::Engine engine;
  TrapTractorBeam* beam = nullptr;
  Creature blorin;
};

TEST_F(TractorBeamTest, HoldingTheSliderLiftsTheFirstBlorinAndMovesItAlongTheBeam) {
  engine.RunFrames(2);
  EXPECT_EQ(beam->Length(), 0.0f);
  Hold(-100.0f);
  EXPECT_TRUE(beam->IsBeamActive());
  EXPECT_EQ(blorin.states->currentState.get(), blorin.states->falling.get());
  // One hundredth of the turn along the beam, and halfway (15 × a thirtieth) down to 0.8 m below it.
  ExpectNear(blorin.position(), {5, 2.35f, 0}, 1e-3f);
  EXPECT_EQ(blorin.body->velocity(), Vector3(0.0f));
  Hold(100.0f);
  ExpectNear(blorin.position(), {4, 2.275f, 0}, 1e-3f);
}

TEST_F(TractorBeamTest, ABlorinIsPulledTowardTheFarEndButNeverBeyondTheScenery) {
  struct Case {
    float delta;
    float lowest;
    float highest;
  };
  // Far: a metre before the wall's face; near: a metre along the ray.
  for (const Case& c : {Case{-30.0f, 8.5f, 9.5f}, Case{30.0f, 0.5f, 1.0f}}) {
    for (int i = 0; i < 120; ++i) Hold(c.delta);
    EXPECT_GE(blorin.position().x, c.lowest) << c.delta;
    EXPECT_LT(blorin.position().x, c.highest) << c.delta;
    EXPECT_NEAR(blorin.position().y, 2.2f, 1e-3f) << c.delta;
  }
}

TEST_F(TractorBeamTest, OnlyTheFirstBlorinOnTheRayIsCarriedAndNotOneThatIsLeavingPlay) {
  Creature second = MakeFloating("Second", {7, 2.5f, 0});
  engine.RunFrames(2);
  Hold(-100.0f);
  ExpectNear(second.position(), {7, 2.5f, 0});
  EXPECT_NE(second.states->currentState.get(), second.states->falling.get());
  // A dying Blorin in front is left as it is, and shields the one behind it.
  auto* dyingObject = engine::SceneObject::Create("Dying", blorin.states->transform());
  auto* dying = dyingObject->AddComponent<RecordingState>();
  dying->characterStates = blorin.states;
  blorin.states->dying = dying;
  blorin.states->currentState = dying;
  const Vector3 at = blorin.position();
  Hold(-100.0f);
  ExpectNear(blorin.position(), at);
  EXPECT_EQ(blorin.states->currentState.get(), dying);
  ExpectNear(second.position(), {7, 2.5f, 0});
}

TEST_F(TractorBeamTest, TheBeamGrowsToWhatItHitsAndShrinksAtItsSpeedWhenReleased) {
  engine::Object::DestroyImmediate(blorin.character->sceneObject());
  engine.RunFrames(2);
  beam->OnWheelSpun(Spin(true, 0.0f));
  engine.Step();
  EXPECT_NEAR(beam->Length(), 5.0f, 1e-3f);
  engine.RunFrames(3);
  // The wall's face plus the metre from the ray's start to the mesh.
  EXPECT_NEAR(beam->Length(), 10.5f, 1e-3f);
  beam->OnWheelSpun(Spin(false, 0.0f));
  EXPECT_FALSE(beam->IsBeamActive());
  engine.Step();
  EXPECT_NEAR(beam->Length(), 5.5f, 1e-3f);
  engine.RunFrames(2);
  EXPECT_EQ(beam->Length(), 0.0f);
}

}  // namespace
}  // namespace trapkinds
