/*
 * Tests the traps that turn: a block that stands up and throws creatures, a platform that flips
 * them, a gate stepped by tilting the device, and a limiter that slows creatures touching or
 * leaving moving blocks. The block and the platform get their records directly; tilt records go
 * through the trap to the detector, which steps the rotator. A record sets the new target angle
 * and throws creatures at once, while the body follows over later engine steps, so tests check the
 * call's effects first and then run frames until the turn ends. Limiter tests call the collision
 * handlers by hand, so no real contact is needed. Each fixture holds its own engine, so nothing
 * carries over between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "tests/traps/TrapKindsWorld.h"
#include "creatures/CharacterCountingTrigger.h"
#include "engine/core/Application.h"
#include "engine/input/InputState.h"
#include "engine/physics/Collision.h"
#include "engine/ui/RectTransform.h"
#include "input/AccelerometerCalculator.h"
#include "traps/elevator/ElevatorPlatform.h"
#include "traps/elevator/TrapElevator.h"
#include "traps/gyro/TrapBodyRotator.h"
#include "traps/rotating/BlockVelocityLimiter.h"
#include "traps/rotating/RotationalController.h"
#include "traps/rotating/RotationalControllerVisualFeedback.h"
#include "traps/rotating/TrapGyroVertical.h"
#include "traps/rotating/TrapRotatingBlock.h"
#include "traps/rotating/TrapSwitcher.h"
#include "traps/toggle/TrapDoor.h"

namespace trapkinds {
namespace {

// Degrees of a body's turn about world x, from its up axis.
float AngleAboutX(const Quaternion& rotation) {
  // Follows where the body's up axis points: a quarter turn takes it from +y to +z, giving
  // atan2(1, 0) = 90. Results lie between -180 and 180, so whole turns are lost and a half turn
  // may come out with either sign.
  const Vector3 up = rotation * engine::Vec3::up;
  return std::atan2(up.z, up.y) * engine::kRad2Deg;
}

MsgEvtAccelGyroTurned Turn(int direction) {
  MsgEvtAccelGyroTurned turn;
  turn.direction = direction;
  return turn;
}

// A lying block whose body turns about world x, with one jump volume for each turn direction.
constexpr const char* kBlockScene = R"({"version": 1, "objects": [
    {"id": "plusTarget", "name": "PlusTarget", "position": [0, 2, 5]},
    {"id": "minusTarget", "name": "MinusTarget", "position": [0, 2, -5]},
    {"name": "PlusVolume", "components": [{"id": "plus", "type": "CharacterCountingTrigger"}]},
    {"name": "MinusVolume", "components": [{"id": "minus", "type": "CharacterCountingTrigger"}]},
    {"name": "Block", "components": [
      {"type": "TrapRotatingBlock", "fields": {"_controlId": 0, "_controlType": 4, "body": "@body",
        "triggersAndTargets": [
          {"counterTrigger": "@plus", "jumpTarget": "@plusTarget#Transform", "rotationDirection": 1},
          {"counterTrigger": "@minus", "jumpTarget": "@minusTarget#Transform", "rotationDirection": -1}]}}],
     "children": [{"name": "Body", "components": [
       {"id": "body", "type": "Rigidbody", "fields": {"useGravity": false, "isKinematic": true}},
       {"type": "BoxCollider", "fields": {"size": [4, 0.4, 2]}},
       {"type": "BlockVelocityLimiter", "fields": {"maxVerticalVelocity": 2.0}}]}]}]})";

// Loads the block from scene text and looks up its parts by path, so the names in the tests have
// to match those in the scene. The scene's jump volumes have no collider; tests put creatures into
// them by hand.
class RotatingBlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadScene("RotatingBlock", kBlockScene);
    auto* scene = engine::SceneManager::GetActiveScene();
    block = scene->Find("Block")->GetComponent<TrapRotatingBlock>();
    body = scene->Find("Block/Body")->GetComponent<engine::Rigidbody>();
    plus = scene->Find("PlusVolume")->GetComponent<CharacterCountingTrigger>();
    minus = scene->Find("MinusVolume")->GetComponent<CharacterCountingTrigger>();
    ASSERT_NE(block, nullptr);
    engine.Step();
  }
  void Settle() {
    // Runs at least one frame even if the block does not report moving yet, then continues until
    // it rests. The limit of 120 frames turns a block that never settles into a failed check
    // instead of an endless loop.
    for (int i = 0; i < 120 && (i == 0 || block->moving()); ++i) engine.Step();
  }

  engine::Engine engine;
  TrapRotatingBlock* block = nullptr;
  engine::Rigidbody* body = nullptr;
  CharacterCountingTrigger* plus = nullptr;
  CharacterCountingTrigger* minus = nullptr;
};

TEST_F(RotatingBlockTest, StandingUpThrowsTheVolumesOfThatDirectionAndLyingDownThrowsNobody) {
  Creature onPlus = MakeCreature("OnPlus", {0, 0.5f, 0});
  Creature onMinus = MakeCreature("OnMinus", {1, 0.5f, 0});
  // One creature in each volume shows that the direction selects who is thrown: a turn of 1 may
  // use only the volume whose rotationDirection is 1.
  plus->AddObject(onPlus.character);
  minus->AddObject(onMinus.character);
  engine::LogCapture log;
  block->OnAccelerometerTurned(Turn(1));
  EXPECT_TRUE(block->vertical());
  EXPECT_EQ(block->angleToSet(), -90.0f);
  // Continuous detection is expected for as long as the body turns, and discrete again once it
  // rests. Both ends are checked, since a block that never switched back would still turn
  // correctly.
  EXPECT_EQ(body->collisionDetectionMode(), engine::CollisionDetectionMode::ContinuousDynamic);
  // No frame has run since the record, so the throw must happen inside the call and not when the
  // block arrives upright.
  ASSERT_EQ(onPlus.state->jumpTos.size(), 1u);
  ExpectNear(onPlus.state->jumpTos[0].target, {0, 2, 5});
  EXPECT_EQ(onPlus.state->jumpTos[0].time, 1.2f);
  EXPECT_TRUE(onPlus.state->jumpTos[0].rotate);
  EXPECT_TRUE(onMinus.state->jumpTos.empty());
  EXPECT_TRUE(log.Contains("Jump! PlusTarget"));
  Settle();
  EXPECT_NEAR(AngleAboutX(body->rotation()), -90.0f, 1e-3f);
  EXPECT_EQ(body->collisionDetectionMode(), engine::CollisionDetectionMode::Discrete);

  // The same direction again lays it down: half a turn in all, and nobody is thrown.
  block->OnAccelerometerTurned(Turn(1));
  EXPECT_FALSE(block->vertical());
  // The target angle accumulates instead of returning to zero: -90 for the first turn and -90 more
  // for the second. Lying down is therefore an angle of -180, upside down from the start.
  EXPECT_EQ(block->angleToSet(), -180.0f);
  EXPECT_EQ(onPlus.state->jumpTos.size(), 1u);
  EXPECT_TRUE(onMinus.state->jumpTos.empty());
  Settle();
  // The absolute value is needed because a half turn can be read as 180 or as -180.
  EXPECT_NEAR(std::fabs(AngleAboutX(body->rotation())), 180.0f, 1e-3f);
}

TEST_F(RotatingBlockTest, TheTurnEasesAThirdOfTheRestEachFrameAndSnapsWithinADegree) {
  block->OnAccelerometerTurned(Turn(-1));
  ASSERT_EQ(block->angleToSet(), 90.0f);
  float expected = 0.0f;
  int frames = 0;
  // The loop repeats the block's easing beside it. At a frame time of 1/30 s each step covers a
  // third of the rest: 30, 50, 63.3 and so on. After 11 steps 1.04 degrees remain and after 12
  // about 0.69, so it ends on the twelfth, inside the bounds checked below.
  while (expected <= 89.0f) {
    engine.Step();
    ++frames;
    expected += (90.0f - expected) * (engine::Time::deltaTime() * 10.0f);
    // The block must still count as moving on the frame that brings it within a degree. Only the
    // following frame snaps it to the target, which is why one more step comes after the loop.
    ASSERT_TRUE(block->moving()) << frames;
    ASSERT_NEAR(block->currentAngle(), expected, 1e-3f) << frames;
    ASSERT_NEAR(AngleAboutX(body->rotation()), expected, 1e-3f) << frames;
  }
  // Within a degree of the target: at rest, and shown at the target.
  engine.Step();
  EXPECT_FALSE(block->moving());
  EXPECT_NEAR(AngleAboutX(body->rotation()), 90.0f, 1e-3f);
  EXPECT_GT(frames, 8);
  EXPECT_LT(frames, 14);
}

TEST(RotatingBlockFaults, ABlockWithoutItsBodyOrWithAnEmptyJumpVolumeSaysSoOnce) {
  engine::Engine engine;
  LoadScene("BrokenBlock", R"({"version": 1, "objects": [{"name": "Block", "components": [
      {"type": "TrapRotatingBlock", "fields": {"triggersAndTargets": [{"rotationDirection": 1}]}}]}]})");
  auto* block = engine::SceneManager::GetActiveScene()->Find("Block")->GetComponent<TrapRotatingBlock>();
  // The capture starts after the scene has loaded, so both messages have to come from the steps or
  // the turns. Three rounds of each would show a message repeated per frame or per record.
  engine::LogCapture log;
  for (int i = 0; i < 3; ++i) {
    engine.Step();
    block->OnAccelerometerTurned(Turn(1));
  }
  EXPECT_EQ(log.Count("has no body to turn"), 1);
  EXPECT_EQ(log.Count("without its trigger or target"), 1);
}

// A flip platform on the origin, with a creature volume on it.
constexpr const char* kSwitcherScene = R"({"version": 1, "objects": [
    {"name": "OnIt", "components": [{"id": "onIt", "type": "CharacterCountingTrigger"}]},
    {"name": "Flip", "components": [
      {"type": "TrapSwitcher", "fields": {"_controlId": 0, "_controlType": 5, "body": "@body",
                                          "characterCounterTrigger": "@onIt"}}],
     "children": [{"name": "Body", "components": [
       {"id": "body", "type": "Rigidbody", "fields": {"useGravity": false, "isKinematic": true}},
       {"type": "BoxCollider", "fields": {"size": [2, 0.4, 2]}}]}]}]})";

// Holds the flip platform and the trigger that lists who stands on it. Like the block's volumes,
// that trigger has no collider in the scene, so tests fill it by hand.
class SwitcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadScene("Switcher", kSwitcherScene);
    auto* scene = engine::SceneManager::GetActiveScene();
    flip = scene->Find("Flip")->GetComponent<TrapSwitcher>();
    body = scene->Find("Flip/Body")->GetComponent<engine::Rigidbody>();
    onIt = scene->Find("OnIt")->GetComponent<CharacterCountingTrigger>();
    engine.Step();
  }

  engine::Engine engine;
  TrapSwitcher* flip = nullptr;
  engine::Rigidbody* body = nullptr;
  CharacterCountingTrigger* onIt = nullptr;
};

TEST_F(SwitcherTest, EveryShakeFlipsItHalfATurnFurtherAndTheCreaturesOnItHopButNotThoseInTheAir) {
  Creature standing = MakeCreature("Standing", {0, 0.5f, 0});
  // The facing matters because the hop's horizontal part follows it: looking along +x puts all of
  // STRENGTH_JUMP_HORZ into x and none into z.
  standing.Face({1, 0, 0});
  Creature falling = MakeCreature("Falling", {0.5f, 0.5f, 0});
  auto* fallingObject = engine::SceneObject::Create("Falling", falling.states->transform());
  // Apart from place and facing, this filled falling slot is what sets the second creature apart
  // from the standing one. It is listed in the same trigger, yet must keep its state and its zero
  // velocity.
  falling.states->falling = fallingObject->AddComponent<RecordingState>();
  onIt->AddObject(standing.character);
  onIt->AddObject(falling.character);

  // A default record is enough to flip the platform, so the test needs no particular angular
  // velocity.
  flip->OnAccelerometerAngularVelocityChanged({});
  EXPECT_EQ(flip->angleToSet(), -180.0f);
  EXPECT_EQ(body->collisionDetectionMode(), engine::CollisionDetectionMode::ContinuousDynamic);
  EXPECT_EQ(standing.states->currentState.get(), standing.jumping);
  ExpectNear(standing.body->velocity(), {TrapSwitcher::STRENGTH_JUMP_HORZ, TrapSwitcher::STRENGTH_JUMP_VERT, 0});
  EXPECT_EQ(falling.states->currentState.get(), falling.state);
  ExpectNear(falling.body->velocity(), {0, 0, 0});

  // No cool-down: a second shake while it is still turning adds half a turn more.
  engine.Step();
  EXPECT_TRUE(flip->moving);
  // The step before this leaves the platform partway through its first half turn. The second
  // record moves the target from -180 to -360 rather than being dropped or restarting the turn.
  flip->OnAccelerometerAngularVelocityChanged({});
  EXPECT_EQ(flip->angleToSet(), -360.0f);
  for (int i = 0; i < 90 && flip->moving; ++i) engine.Step();
  EXPECT_FALSE(flip->moving);
  // A target of -360 is a whole turn, so the body ends in the orientation it started with and the
  // angle reads 0.
  EXPECT_NEAR(AngleAboutX(body->transform()->localRotation()), 0.0f, 1e-3f);
  EXPECT_EQ(body->collisionDetectionMode(), engine::CollisionDetectionMode::Discrete);
}

// The tilt rotator: a detector stepping a rotator that turns a gate about world x in 90 degree
// steps, and the detector's overlay under a canvas point.
constexpr const char* kTiltScene = R"({"version": 1, "objects": [
    {"name": "Camera", "tag": "MainCamera", "position": [0, 2, -10], "components": [{"type": "Camera"}]},
    {"id": "Overlay", "name": "Overlay", "active": false, "components": [
      {"id": "centre", "type": "RectTransform"},
      {"type": "RotationalControllerVisualFeedback", "fields": {"parentRectTransform": "@centre",
        "rayImageRectTransform": "@needle", "marksRadius": 0.1,
        "switchAngleMarks": ["@m0#RectTransform", "@m1#RectTransform", "@m2#RectTransform", "@m3#RectTransform"]}}],
     "children": [{"name": "Needle", "components": [{"id": "needle", "type": "RectTransform"}]},
                  {"id": "m0", "name": "M0", "components": [{"type": "RectTransform"}]},
                  {"id": "m1", "name": "M1", "components": [{"type": "RectTransform"}]},
                  {"id": "m2", "name": "M2", "components": [{"type": "RectTransform"}]},
                  {"id": "m3", "name": "M3", "components": [{"type": "RectTransform"}]}]},
    {"id": "overlayPlace", "name": "OverlayPlace", "position": [640, 360, 0], "components": [{"type": "RectTransform"}]},
    {"name": "Tilt", "components": [
      {"id": "trap", "type": "TrapGyroVertical", "fields": {"rotationalController": "@detector"}},
      {"id": "calculator", "type": "AccelerometerCalculator"},
      {"id": "detector", "type": "RotationalController", "fields": {"trapBodyRotator": "@rotator",
        "accelerometerCalculator": "@calculator", "trap": "@trap", "bShowVisualFeedback": true,
        "visualFeedbackTemplate": "@Overlay", "visualFeedbackTrans": "@overlayPlace#Transform"}},
      {"id": "rotator", "type": "TrapBodyRotator", "fields": {"body": "@body", "angleStep": 90.0,
        "rotationSensibility": 3.0, "toTransform": "@to#Transform", "axis": "@axis#Transform"}}],
     "children": [{"id": "axis", "name": "Axis"}, {"id": "to", "name": "To"},
                  {"name": "Gate", "components": [
                    {"id": "body", "type": "Rigidbody", "fields": {"useGravity": false, "isKinematic": true}},
                    {"type": "BoxCollider", "fields": {"size": [0.3, 1.5, 2]}}]}]}]})";

// Drives the whole tilt chain from made-up device records. The gate moves only while the engine
// steps, but the rotator's step counter changes as soon as a record is accepted, so tests can read
// it before the gate has moved.
class TiltRotatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadScene("Tilt", kTiltScene);
    auto* scene = engine::SceneManager::GetActiveScene();
    trap = scene->Find("Tilt")->GetComponent<TrapGyroVertical>();
    detector = scene->Find("Tilt")->GetComponent<RotationalController>();
    calculator = scene->Find("Tilt")->GetComponent<AccelerometerCalculator>();
    rotator = scene->Find("Tilt")->GetComponent<TrapBodyRotator>();
    ASSERT_NE(detector, nullptr);
    // Installed before the first step, so that key states come from the script for the whole test.
    engine::InputState::Current().SetSource(script);
    engine.Step();
  }
  // One attitude record of a device tilted by `degrees` about the detector's axis; the calculator
  // starts afresh, so the record is measured as it is.
  void Tilt(float degrees, bool portrait = false) {
    calculator->Clear();
    trap->OnAccelerometerMoved(Record(degrees, portrait));
  }
  MsgEvtAccelGyroChanged Record(float degrees, bool portrait) {
    const Vector3 axis = engine::Normalize(Vector3(0, 1, -1));
    MsgEvtAccelGyroChanged record;
    // The resting vector (0, -1, -1) is at right angles to the axis, so the full angle shows up in
    // the reading. At 90 degrees it becomes about (-1.41, 0, 0), with its length unchanged.
    record.acceleration = engine::AngleAxis(degrees, axis) * Vector3(0, -1, -1);
    record.portrait = portrait;
    // The clock belongs to the fixture and only moves forward, 0.02 s per record, so timestamps
    // keep rising even across calls to Tilt that clear the calculator.
    record.timestamp = time += 0.02f;
    return record;
  }

  engine::Engine engine;
  std::shared_ptr<engine::ScriptedInput> script = std::make_shared<engine::ScriptedInput>();
  TrapGyroVertical* trap = nullptr;
  RotationalController* detector = nullptr;
  AccelerometerCalculator* calculator = nullptr;
  TrapBodyRotator* rotator = nullptr;
  float time = 0.0f;
};

TEST_F(TiltRotatorTest, ATiltPastTheSwitchAngleStepsOnceAndOnlyComingBackReArmsIt) {
  struct Case {
    float degrees;
    int stepAfter;
    int lastDirection;
  };
  // Landscape: switch at 40, recover within 30 (29.99: the measure of 30 may round above it). The
  // first reading past 40 finds no side armed.
  const Case cases[] = {{41, 0, 0},  {0, 0, 0},   {41, 1, 1},   {41, 1, 0},   {35, 1, 0},  {41, 1, 0},
                        {29.99f, 1, 0},  {41, 2, 1},  {-10, 2, 0},  {-41, 1, -1}, {-41, 1, 0}, {-41, 1, 0}};
  // The cases build on each other and must stay in this order. Reading 0 arms the switch, 41 steps
  // to 1, and 41 again or 35 does nothing because 35 is not back within 30. Reading 29.99 arms it
  // again, so the next 41 steps to 2. Then -10 arms it and -41 steps back to 1.
  for (const Case& c : cases) {
    Tilt(c.degrees);
    // Each accepted step is driven home before the next reading.
    for (int i = 0; i < 200 && rotator->rotating; ++i) engine.Step();
    EXPECT_NEAR(detector->angle, c.degrees, 1e-3f) << detector->angle - c.degrees;
    EXPECT_EQ(rotator->currentStep, c.stepAfter) << c.degrees;
    // The direction describes the latest reading only: it goes back to 0 on a reading that causes
    // no step, even though the step counter keeps its value.
    EXPECT_EQ(detector->lastDirection, c.lastDirection) << c.degrees;
  }
}

TEST_F(TiltRotatorTest, ThePortraitSwitchAngleIsLower) {
  for (bool portrait : {true, false}) {
    // Both passes share one rotator, so the counter and the direction are reset by hand. The
    // reading at 0 then arms the switch, without which 37 could not step in either orientation.
    rotator->currentStep = 0;
    detector->lastDirection = 0;
    Tilt(0, portrait);
    Tilt(37, portrait);
    EXPECT_EQ(rotator->currentStep, portrait ? 1 : 0) << portrait;
    for (int i = 0; i < 200 && rotator->rotating; ++i) engine.Step();
  }
}

TEST_F(TiltRotatorTest, SteadyReadingsThroughTheCalculatorStepOnce) {
  for (float degrees : {0.0f, 45.0f}) {
    // The calculator is not cleared between these records, so earlier readings can still influence
    // later ones. However the angle travels from 0 to 45, it must cross the switch angle as a
    // single step.
    for (int i = 0; i < 20; ++i) trap->OnAccelerometerMoved(Record(degrees, false));
  }
  EXPECT_EQ(rotator->currentStep, 1);
  EXPECT_NEAR(detector->angle, 45.0f, 1e-2f);
  // A reading too short to measure leaves everything as it was.
  MsgEvtAccelGyroChanged flat;
  flat.timestamp = time += 0.02f;
  // Clearing first makes the flat record the only one the calculator holds, so older readings
  // cannot supply an angle for it.
  calculator->Clear();
  trap->OnAccelerometerMoved(flat);
  EXPECT_NEAR(detector->angle, 45.0f, 1e-2f);
}

TEST_F(TiltRotatorTest, TheDevelopmentKeysStepTheRotatorOnTheirFrame) {
  struct Case {
    int key;
    int stepAfter;
  };
  // The key o steps forward and p steps back; x stands for a key without a meaning and must leave
  // the counter at 1. The counter carries over from case to case.
  for (const Case& c : {Case{'o', 1}, Case{'o', 2}, Case{'p', 1}, Case{'x', 1}}) {
    const long frame = engine::Time::frameCount() + 1;
    // The press is set for the next frame and the release for the one after, both covered by the
    // three steps below. The key is copied into each function because the script keeps them and
    // runs them later, when the loop variable may be gone.
    script->At(frame, [key = c.key](engine::InputState& s) { s.KeyDown(key); });
    script->At(frame + 1, [key = c.key](engine::InputState& s) { s.KeyUp(key); });
    for (int i = 0; i < 3; ++i) engine.Step();
    // Lets the gate finish its turn before the next key, so that no key arrives while the rotator
    // is still busy.
    for (int i = 0; i < 200 && rotator->rotating; ++i) engine.Step();
    EXPECT_EQ(rotator->currentStep, c.stepAfter) << char(c.key);
  }
}

TEST_F(TiltRotatorTest, TheOverlayShowsTheNeedleAndTheArmedSwitchMarks) {
  ASSERT_NE(detector->visualFeedback.get(), nullptr);
  auto* overlay = detector->visualFeedback.get();
  // The detector must have made the overlay by itself on waking, and placed it under the object
  // given as visualFeedbackTrans; the test never creates one.
  EXPECT_EQ(overlay->transform()->parent(), engine::SceneManager::GetActiveScene()->Find("OverlayPlace")->transform());
  Tilt(0);
  Tilt(20);
  engine.Step();
  const Vector3 centre = overlay->parentRectTransform->transform()->position();
  // The scene's marksRadius of 0.1 is a share of the screen height, so a screen 720 pixels high
  // would put the marks 72 pixels from the centre.
  const float radius = static_cast<float>(engine::Screen::height()) * 0.1f;
  // The first pair are the landscape switch angles to either side, the second pair the angles
  // within which the switch is armed again. Each mark is the up direction turned by its angle
  // about z.
  const float marks[4] = {40, -40, 30, -30};
  for (int i = 0; i < 4; ++i) {
    const Vector3 at = overlay->switchAngleMarks[i]->transform()->position();
    ExpectNear(at, centre + engine::Euler(0, 0, marks[i]) * engine::Vec3::up * radius, 1e-2f);
  }
  // At a tilt of 20 the switch mark on the positive side is shown and the one at -40 is hidden.
  EXPECT_TRUE(overlay->switchAngleMarks[0]->sceneObject()->activeSelf());
  EXPECT_FALSE(overlay->switchAngleMarks[1]->sceneObject()->activeSelf());
  EXPECT_NEAR(engine::EulerAngles(overlay->rayImageRectTransform->transform()->rotation()).z, 20.0f, 1e-2f);
  // An overlay without its marks draws what it has and says so once.
  overlay->switchAngleMarks.resize(1);
  engine::LogCapture log;
  for (int i = 0; i < 3; ++i) engine.Step();
  EXPECT_EQ(log.Count("lacks its centre, needle or four marks"), 1);
}

// Calls the limiter's collision handlers directly with prepared creatures. The expected numbers
// fit an overall cap of 0.5 m/s, which the limiter has unless a test changes maxVelocity.
class VelocityLimiterTest : public ::testing::Test {
 protected:
  // A creature with a no-gravity flight slot, its jumping state made current when asked.
  Creature Touching(const Vector3& velocity, bool jumping) {
    Creature c = MakeCreature("Blorin", {0, 1, 0});
    auto* flight = engine::SceneObject::Create("Flight", c.states->transform());
    flight->SetActive(false);
    // The limiter ignores creatures whose flight slot is empty, so without this the capping tests
    // would find their velocities unchanged. The flight object is inactive, which keeps that state
    // from running.
    c.states->flyingNoGravity = flight->AddComponent<RecordingState>();
    if (jumping) c.states->setState(c.jumping);
    // The velocity is set last, so that entering the jumping state cannot change the value under
    // test.
    c.body->SetVelocity(velocity);
    return c;
  }
  static engine::Collision With(const Creature& c) {
    engine::Collision collision;
    collision.sceneObject = c.character->sceneObject();
    return collision;
  }

  engine::Engine engine;
};

TEST_F(VelocityLimiterTest, ACreatureLeavingAMovingElevatorIsCappedAndKeepsNoUpwardSpeed) {
  auto* root = engine::SceneObject::Create("Elevator");
  // Built whole before it wakes, as a scene file would be.
  root->SetActive(false);
  root->AddComponent<TrapElevator>();
  auto* platformObject = engine::SceneObject::Create("Platform", root->transform());
  auto* platformBody = platformObject->AddComponent<engine::Rigidbody>();
  platformBody->SetUseGravity(false);
  platformObject->AddComponent<engine::BoxCollider>();
  platformObject->AddComponent<ElevatorPlatform>()->body = platformBody;
  auto* limiter = platformObject->AddComponent<BlockVelocityLimiter>();
  limiter->maxVerticalVelocity = 1.0f;
  root->SetActive(true);
  // Set after the elevator has woken, this speed is what makes the trap count as moving in the
  // check that follows.
  platformBody->SetVelocity({0, 2, 0});
  EXPECT_TRUE(limiter->TrapMoving());
  Creature blorin = Touching({3, 4, 0}, true);
  limiter->OnCollisionExit(With(blorin));
  const Vector3 v = blorin.body->velocity();
  // The speed of 5 is first scaled to 0.5, giving (0.3, 0.4, 0), and only then is the upward part
  // removed. Removing it first would leave 0.5 along x.
  EXPECT_NEAR(v.x, 0.3f, 1e-5f);
  EXPECT_EQ(v.y, 0.0f);
  // Going down, it keeps its speed down to the vertical cap.
  blorin.body->SetVelocity({0, -0.4f, 0});
  limiter->OnCollisionExit(With(blorin));
  ExpectNear(blorin.body->velocity(), {0, -0.4f, 0});
}

TEST_F(VelocityLimiterTest, ToggleAtRestLeavesAJumpingCreatureAloneAndAMovingBlockCapsIt) {
  auto* doorObject = engine::SceneObject::Create("Door");
  doorObject->AddComponent<TrapDoor>();
  auto* limiter = doorObject->AddComponent<BlockVelocityLimiter>();
  Creature jumper = Touching({3, 4, 0}, true);
  // The door never moves here, so neither staying in contact nor leaving may touch a jumping
  // creature, although its speed of 5 is far above the cap.
  limiter->OnCollisionStay(With(jumper));
  limiter->OnCollisionExit(With(jumper));
  ExpectNear(jumper.body->velocity(), {3, 4, 0});
  // Walking off a toggle at rest is capped.
  Creature walker = Touching({3, 0, 4}, false);
  limiter->OnCollisionExit(With(walker));
  // A length of 5 scaled to 0.5 keeps the direction: (3, 0, 4) becomes (0.3, 0, 0.4).
  ExpectNear(walker.body->velocity(), {0.3f, 0, 0.4f});
  // A creature at rest stays at rest, whatever the cap.
  limiter->maxVelocity = 0.0f;
  // With no speed there is no direction to scale, and dividing zero by zero would put NaN into the
  // velocity.
  Creature still = Touching({0, 0, 0}, false);
  limiter->OnCollisionExit(With(still));
  ExpectNear(still.body->velocity(), {0, 0, 0});
}

TEST_F(VelocityLimiterTest, OnARotatingBlockOnlyATurningOneCapsThoseTouchingItAndANegativeCapIsItsSize) {
  LoadScene("RotatingBlock", kBlockScene);
  auto* scene = engine::SceneManager::GetActiveScene();
  auto* block = scene->Find("Block")->GetComponent<TrapRotatingBlock>();
  auto* limiter = scene->Find("Block/Body")->GetComponent<BlockVelocityLimiter>();
  engine.Step();
  Creature blorin = Touching({0, 3, 0}, true);
  limiter->OnCollisionStay(With(blorin));
  // The block lies still, so even 3 m/s upward, above both caps, is left alone while the creature
  // touches it.
  ExpectNear(blorin.body->velocity(), {0, 3, 0});
  block->OnAccelerometerTurned(Turn(1));
  // One frame starts the turn but is far from ending it, so the block stays in motion for the rest
  // of the test, which runs no further frames.
  engine.Step();
  ASSERT_TRUE(block->moving());
  limiter->OnCollisionStay(With(blorin));
  // The same contact now loses all its speed, because it was purely upward and a moving block lets
  // none of that remain.
  ExpectNear(blorin.body->velocity(), {0, 0, 0});
  // A creature without a no-gravity flight slot is never capped.
  Creature plain = MakeCreature("Plain", {0, 1, 0});
  plain.body->SetVelocity({0, -3, 0});
  limiter->OnCollisionStay(With(plain));
  ExpectNear(plain.body->velocity(), {0, -3, 0});
  limiter->maxVerticalVelocity = -0.2f;
  blorin.body->SetVelocity({0, -3, 0});
  engine::LogCapture log;
  limiter->OnCollisionStay(With(blorin));
  // The second call shows that the warning is given once, and that capping an already capped
  // velocity changes nothing. The cap of -0.2 works as 0.2 and keeps the fall's downward sign.
  limiter->OnCollisionStay(With(blorin));
  ExpectNear(blorin.body->velocity(), {0, -0.2f, 0});
  EXPECT_EQ(log.Count("negative maxVerticalVelocity"), 1);
}

}  // namespace
}  // namespace trapkinds
