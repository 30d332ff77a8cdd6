/*
 * Checks the level camera's win and lose moves on a small scene built anew for each test. A test
 * calls the level camera, runs frames where a move needs time, and compares poses, component
 * states or log text. A win switches the rail camera off and hands the rendering camera to its
 * interpolator, while a loss moves the rail camera's own object. The parameterised cases spoil one
 * condition of the win move, which has to happen before the move is asked for.
 */
#include <gtest/gtest.h>

#include "tests/cameras/CameraLevel.h"

#include <ostream>
#include <string>
#include <vector>

#include "cameras/CameraInterpolator.h"
#include "cameras/LevelCamera.h"
#include "cameras/RailCamera.h"
#include "cameras/Shake.h"
#include "cameras/VHSPostProcessEffect.h"
#include "creatures/Character.h"
#include "creatures/PathFinder.h"
#include "creatures/WayPoint.h"
#include "engine/core/Core.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/Camera.h"
#include "framework/core/PositionInterpolator.h"
#include "level/GameSession.h"
#include "level/TubeExit.h"

namespace cameratest {
namespace {

using namespace Tolvan::Blorins::BlorinsWorld;
using Tolvan::CameraInterpolator;
using Tolvan::PositionInterpolator;

// A level camera with its rail camera, the rendering camera and an exit tube with its win pose.
class Shots : public ::testing::Test {
 public:
  void SetUp() override {
    auto* levelObject = engine::SceneObject::Create("LevelCamera");
    levelCamera = levelObject->AddComponent<LevelCamera>();
    auto* set = engine::SceneObject::Create("CameraSet", levelObject->transform());
    auto* railObject = engine::SceneObject::Create("RailCamera", set->transform());
    railObject->transform()->SetPosition({0.0f, 8.0f, -15.0f});
    rail = railObject->AddComponent<RailCamera>();
    railTween = railObject->AddComponent<PositionInterpolator>();
    railObject->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    joint = railObject->AddComponent<engine::SpringJoint>();
    auto* parent = engine::SceneObject::Create("CameraParent", set->transform());
    // One unit off the rail object's (0, 8, -15) on each axis, so the lose test can tell a start
    // from the camera parent from a start at the rail camera's own place.
    parent->transform()->SetPosition({1.0f, 9.0f, -16.0f});
    levelCamera->cameraParent = parent->transform();

    auto* renderObject = engine::SceneObject::Create("MainCamera");
    renderObject->SetTag("MainCamera");
    renderObject->transform()->SetPosition(kCameraStart);
    renderCamera = renderObject->AddComponent<engine::Camera>();
    tween = renderObject->AddComponent<CameraInterpolator>();
    levelCamera->cameraInterpolator = tween;

    tubeObject = engine::SceneObject::Create("ExitTube");
    tube = tubeObject->AddComponent<TubeExit>();
    auto* exitObject = engine::SceneObject::Create("ExitWP", tubeObject->transform());
    exitWP = exitObject->AddComponent<WayPoint>();
    exitWP->_type = WayPoint::Type::Exit;
    auto* winObject = engine::SceneObject::Create("WinCamera", tubeObject->transform());
    winObject->transform()->SetPositionAndRotation(kWinPosition, engine::Euler(10.0f, 20.0f, 0.0f));
    winObject->AddComponent<engine::Camera>()->fieldOfView = 40.0f;
    tube->winCamera = winObject->transform();

    // Never woken: only its path follower's target is read.
    blorinObject = engine::SceneObject::Create("Blorin");
    blorinObject->SetActive(false);
    // The object has to be inactive before the components are added; on an active object they
    // could be woken at once.
    blorin = blorinObject->AddComponent<Character>();
    finder = blorinObject->AddComponent<PathFinder>();
    finder->_targetWayPoint = exitWP;
  }

  // Turns seconds into frames at 30 per second, cuts off the fraction and adds two frames, so that
  // a move of exactly that length has ended afterwards: 1.5 gives 45 + 2 = 47 frames, 2.0 gives
  // 62.
  void RunSeconds(float seconds) { engine.RunFrames(int(seconds * 30.0f) + 2); }

  static constexpr engine::Vector3 kCameraStart{0.0f, 10.0f, -20.0f};
  static constexpr engine::Vector3 kWinPosition{4.0f, 3.0f, 2.0f};

  engine::Engine engine;
  LevelCamera* levelCamera = nullptr;
  RailCamera* rail = nullptr;
  PositionInterpolator* railTween = nullptr;
  engine::SpringJoint* joint = nullptr;
  engine::Camera* renderCamera = nullptr;
  CameraInterpolator* tween = nullptr;
  engine::SceneObject* tubeObject = nullptr;
  TubeExit* tube = nullptr;
  WayPoint* exitWP = nullptr;
  engine::SceneObject* blorinObject = nullptr;
  Character* blorin = nullptr;
  PathFinder* finder = nullptr;
};

TEST_F(Shots, TheWinMoveCarriesTheCameraToTheExitTubesWinPose) {
  levelCamera->WiningLevel(blorin);
  EXPECT_FALSE(rail->enabled());
  EXPECT_TRUE(tween->interpolating());
  RunSeconds(1.5f);
  const engine::Vector3 halfway = tween->transform()->position();
  EXPECT_FALSE(Near(halfway, kCameraStart)) << "it moves";
  EXPECT_FALSE(Near(halfway, kWinPosition)) << "over the interpolation time, not at once";
  // The second stretch brings the total to 94 frames. The win move has to outlast the first 47 and
  // end within the 94, which bounds an interpolation time that the test does not set itself.
  RunSeconds(1.5f);
  EXPECT_FALSE(tween->interpolating());
  EXPECT_TRUE(Near(tween->transform()->position(), kWinPosition));
  EXPECT_TRUE(engine::ApproxEqual(tween->transform()->rotation(), engine::Euler(10.0f, 20.0f, 0.0f)));
  EXPECT_NEAR(renderCamera->fieldOfView, 40.0f, 1e-4f);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->Find("srcCamera (temp)"), nullptr) << "the snapshot is dropped";
}

// One way to keep the win move from starting. The spoil member is a plain function pointer, so its
// lambdas capture nothing and reach the scene through the fixture's public members. A null logLine
// means that no message is checked, and withCreature = false passes a null creature instead of
// changing the scene.
struct NoWinMove {
  const char* name;
  void (*spoil)(Shots& rig);
  const char* logLine;
  bool withCreature = true;
};

void PrintTo(const NoWinMove& c, std::ostream* os) { *os << c.name; }

class WinWithoutMove : public Shots, public ::testing::WithParamInterface<NoWinMove> {};

TEST_P(WinWithoutMove, LeavesTheCameraWhereTheRailCameraLeftIt) {
  const NoWinMove& c = GetParam();
  engine::LogCapture log;
  c.spoil(*this);
  levelCamera->WiningLevel(c.withCreature ? blorin : nullptr);
  EXPECT_FALSE(rail->enabled()) << "the rail camera stops in every case";
  // These 107 frames outlast the 94 in which a full win move ends, so a move that began after all
  // would show in the position.
  RunSeconds(3.5f);
  EXPECT_TRUE(Near(tween->transform()->position(), kCameraStart)) << c.name;
  if (c.logLine) {
    EXPECT_TRUE(log.Contains(c.logLine)) << log.Text();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WinWithoutMove,
    ::testing::Values(
        NoWinMove{"target is a path way point", [](Shots& s) { s.exitWP->_type = WayPoint::Type::Path; }, nullptr},
        NoWinMove{"no target way point", [](Shots& s) { s.finder->_targetWayPoint = nullptr; }, nullptr},
        NoWinMove{"exit without a tube above", [](Shots& s) { s.exitWP->transform()->SetParent(nullptr, true); }, nullptr},
        NoWinMove{"tube without a win camera", [](Shots& s) { s.tube->winCamera = nullptr; }, "has no winCamera"},
        NoWinMove{"no camera interpolator", [](Shots& s) { s.levelCamera->cameraInterpolator = nullptr; },
                  "No cameraInterpolator"},
        NoWinMove{"no creature", [](Shots&) {}, "without a creature", false}),
    [](const ::testing::TestParamInfo<NoWinMove>& info) {
      // gtest wants letters, digits and underscores in a parameterised test name. Spaces are the
      // only other characters in these names, so "no creature" becomes no_creature.
      std::string name = info.param.name;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

TEST_F(Shots, AWinPoseThatGoesMidMoveStopsTheCameraWhereItIs) {
  engine::LogCapture log;
  levelCamera->WiningLevel(blorin);
  RunSeconds(1.0f);
  // Takes the win camera along with its parent, the tube, 32 frames into the move. The two steps
  // let the destruction and the interpolator's reaction take effect before the resting place is
  // noted. The 77 frames after that would carry a move that still ran to its end.
  engine::Object::Destroy(tubeObject);
  engine.Step();
  engine.Step();
  const engine::Vector3 stopped = tween->transform()->position();
  EXPECT_FALSE(tween->interpolating());
  RunSeconds(2.5f);
  EXPECT_TRUE(Near(tween->transform()->position(), stopped));
  EXPECT_TRUE(log.Contains("The pose to move to is gone"));
}

TEST_F(Shots, TheLoseMoveGoesTowardTheTransformOnTheLoseSpring) {
  auto* subject = engine::SceneObject::Create("LastBlorin");
  subject->transform()->SetPosition({10.0f, 0.0f, 20.0f});
  levelCamera->loseConfig.railCameraPosInterpolator = railTween;
  levelCamera->loseConfig.springConstant = 4.0f;
  levelCamera->loseConfig.springDamper = 2.0f;
  levelCamera->loseConfig.travelingTime = 2.0f;
  levelCamera->loseConfig.distToTargetWhenLose = 10.0f;
  levelCamera->loseConfig.targetOffsetWhenLose = {0.0f, 2.0f, 0.0f};

  // The spring values are applied within this call, so the configuration has to be filled in
  // before it. The goal is the creature's place plus the offset, less the distance along the view:
  // (10, 0, 20) + (0, 2, 0) - 10 * (0, 0, 1) = (10, 2, 10).
  levelCamera->LosingLevel(subject->transform());
  EXPECT_FALSE(rail->enabled());
  EXPECT_FLOAT_EQ(joint->spring, 4.0f);
  EXPECT_FLOAT_EQ(joint->damper, 2.0f);
  EXPECT_TRUE(Near(rail->transform()->position(), {1.0f, 9.0f, -16.0f})) << "starts from the camera parent";
  EXPECT_FLOAT_EQ(railTween->_interpolationTime, 2.0f);
  // A creature that is gone meanwhile does not matter: the target was taken when the move began.
  engine::Object::Destroy(subject);
  RunSeconds(2.0f);
  // The rail camera looks along +z: the target stands 10 units in front of the creature, 2 above.
  EXPECT_TRUE(Near(rail->transform()->position(), {10.0f, 2.0f, 10.0f}));
}

TEST_F(Shots, WithoutATransformTheLoseMoveChangesNothing) {
  const engine::Vector3 before = rail->transform()->position();
  const float spring = joint->spring;
  levelCamera->LosingLevel(nullptr);
  // Unlike a win without a creature, which still stops the rail camera, a loss without a transform
  // leaves it running.
  EXPECT_TRUE(rail->enabled());
  EXPECT_FALSE(railTween->interpolating());
  EXPECT_FLOAT_EQ(joint->spring, spring);
  EXPECT_TRUE(Near(rail->transform()->position(), before));
}

TEST_F(Shots, WithoutARailCameraTheLoseMoveChangesNothing) {
  // Destroyed at once, so the call below already finds no rail camera. From here on rail,
  // railTween and joint refer to destroyed components, which leaves the rendering camera's
  // interpolator to look at.
  engine::Object::DestroyImmediate(rail->sceneObject());
  auto* subject = engine::SceneObject::Create("LastBlorin");
  levelCamera->LosingLevel(subject->transform());
  EXPECT_FALSE(tween->interpolating());
}

TEST_F(Shots, ALoseMoveWithoutAnInterpolatorUsesTheRailCamerasOwn) {
  auto* subject = engine::SceneObject::Create("LastBlorin");
  levelCamera->loseConfig.travelingTime = 1.0f;
  levelCamera->LosingLevel(subject->transform());
  EXPECT_EQ(levelCamera->loseConfig.railCameraPosInterpolator.get(), railTween);
  EXPECT_TRUE(railTween->interpolating());
  EXPECT_FLOAT_EQ(railTween->_interpolationTime, 1.0f);
}

TEST_F(Shots, LevelFinishedSwitchesTheLevelCameraOffOnlyOnAWin) {
  // The loss has to come first: a win switches the object off and would hide whether a loss does
  // so too.
  levelCamera->LevelFinished(false);
  EXPECT_TRUE(levelCamera->sceneObject()->activeSelf());
  levelCamera->LevelFinished(true);
  EXPECT_FALSE(levelCamera->sceneObject()->activeSelf());
  EXPECT_FALSE(rail->sceneObject()->activeInHierarchy());
}

TEST_F(Shots, TheVhsEffectIsFoundBelowTheLevelCamera) {
  auto* effectObject = engine::SceneObject::Create("Picture", rail->transform());
  auto* effect = effectObject->AddComponent<VHSPostProcessEffect>();
  EXPECT_EQ(levelCamera->vhsPostProcess(), effect);
  EXPECT_FLOAT_EQ(effect->intensity, 0.05f);
}

TEST_F(Shots, ShakeWaitsWhileTheWinMoveRuns) {
  auto* shake = tween->sceneObject()->AddComponent<Shake>();
  levelCamera->WiningLevel(blorin);
  shake->DoShake({}, 0);
  EXPECT_FALSE(shake->IsShaking());
}

}  // namespace
}  // namespace cameratest
