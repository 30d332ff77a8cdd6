/*
 * Checks the camera pieces around a level's intro: the scripted move to a final shot, the
 * locator's node on the spline, the asset that stores camera poses and the markers on shots. The
 * path and locator tests switch objects on and step the engine, since those components work frame
 * by frame. The ShotsInfo tests call the asset's methods directly and need no frames, but the
 * order of calls matters, as the asset must find the rig before it can read or write poses. In
 * both fixtures the engine is the first member, so it exists before the scene is built and is
 * destroyed after the other members.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cameras/CameraLevel.h"
#include "cameras/CameraPath.h"
#include "cameras/CameraShot.h"
#include "cameras/CameraShotsHelper.h"
#include "cameras/CameraShotsInfo.h"
#include "cameras/CameraTraveling.h"
#include "cameras/LevelCamera.h"
#include "cameras/RailCamera.h"
#include "cameras/SplineLocator.h"
#include "engine/core/Core.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "framework/core/DataAssetReader.h"

namespace cameratest {
namespace {

using namespace Tolvan::Blorins::BlorinsWorld;

// A level camera with its rail camera, a camera to move and the final shot's marker 9 units away.
class PathIntro : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* levelObject = engine::SceneObject::Create("LevelCamera");
    levelCamera = levelObject->AddComponent<LevelCamera>();
    auto* set = engine::SceneObject::Create("CameraSet", levelObject->transform());
    rail = engine::SceneObject::Create("RailCamera", set->transform())->AddComponent<RailCamera>();
    moved = engine::SceneObject::Create("Moved")->transform();
    auto* shotObject = engine::SceneObject::Create("FinalShot");
    shotObject->transform()->SetPosition({9.0f, 0.0f, 0.0f});
    finalShot = shotObject->AddComponent<engine::Camera>();
    auto* pathObject = engine::SceneObject::Create("Path");
    // Kept inactive until a test switches it on, so the references below are in place when the
    // path starts, and a test can still take one away.
    pathObject->SetActive(false);
    path = pathObject->AddComponent<CameraPath>();
    path->levelCamera = levelCamera;
    path->_cameraTrans = moved;
    path->finalCameraShot = finalShot;
  }

  engine::Engine engine;
  LevelCamera* levelCamera = nullptr;
  RailCamera* rail = nullptr;
  engine::Transform* moved = nullptr;
  // A Ref, not a plain pointer, because the marker is destroyed during the test: the Ref then
  // reads as false, where a plain pointer would dangle. The same holds for `path`.
  engine::Ref<engine::Camera> finalShot;
  engine::Ref<CameraPath> path;
};

TEST_F(PathIntro, MovesToTheFinalShotThenEndsTheIntroTwoSecondsLater) {
  path->sceneObject()->SetActive(true);
  engine.RunFrames(1);
  EXPECT_FALSE(rail->enabled()) << "the move takes the picture";
  EXPECT_FALSE(finalShot) << "the marker goes once its pose is taken";
  // The shots in order: moving, arrived, and two seconds later the intro's end.
  struct Step {
    int frame;
    float x;
    bool finished;
  };
  // The move covers 0.1 units a frame, 3 a second at 30 frames a second: frame 15 gives 1.5, frame
  // 45 gives 4.5, and the 9 units are done at about frame 90. Two seconds are 60 frames more, so
  // the intro ends near frame 150, between the last two steps.
  const std::vector<Step> steps = {{15, 1.5f, false}, {45, 4.5f, false}, {95, 9.0f, false}, {145, 9.0f, false},
                                   {155, 9.0f, true}};
  // One frame has already run above, so the first step runs 14 more, not 15.
  int frame = 1;
  for (const Step& step : steps) {
    engine.RunFrames(step.frame - frame);
    frame = step.frame;
    // The tolerance equals three and a half frames of movement, which leaves room for the frame in
    // which the move begins.
    EXPECT_NEAR(moved->position().x, step.x, 0.35f) << "frame " << frame;
    EXPECT_EQ(levelCamera->cameraTravelingFinished(), step.finished) << "frame " << frame;
  }
  EXPECT_FALSE(path) << "the path removes itself";
  // With no fly-over object to clear, the rail camera gets the picture at the countdown's end.
  EXPECT_FALSE(rail->enabled());
  // The end of the path alone does not give the picture back; the rail camera waits for this call.
  levelCamera->OnCountdownFinished();
  EXPECT_TRUE(rail->enabled());
}

// A path that cannot move must still report the intro as finished, or the level would wait for it.
// Three frames are run to show that the error is logged once and not per frame.
TEST_F(PathIntro, APathWithoutItsFinalShotEndsTheIntroAtOnceWithOneErrorLine) {
  path->finalCameraShot = nullptr;
  // Has to exist before the path is switched on to catch the line logged at its start.
  engine::LogCapture log;
  path->sceneObject()->SetActive(true);
  engine.RunFrames(3);
  EXPECT_TRUE(levelCamera->cameraTravelingFinished());
  EXPECT_TRUE(Near(moved->position(), {0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(log.Count("[CameraPath] 'Path' needs both a camera to move and a final camera shot"), 1);
  EXPECT_FALSE(path);
}

// The node sits `distanceFromSpline` ahead of the locator along its forward axis. A yaw of 90
// degrees turns forward from +z to +x, which is why the distance is added to x in both checks.
TEST(SplineLocatorAid, KeepsItsNodeOnThePointTheFlightLooksAt) {
  engine::Engine engine;
  auto* travelingObject = engine::SceneObject::Create("CameraTraveling");
  // The test needs the traveling's distance, not a flight, so the object stays off.
  travelingObject->SetActive(false);
  auto* traveling = travelingObject->AddComponent<CameraTraveling>();
  auto* locatorObject = engine::SceneObject::Create("Locator");
  locatorObject->transform()->SetPositionAndRotation({1.0f, 2.0f, 3.0f}, engine::Euler(0.0f, 90.0f, 0.0f));
  auto* locator = locatorObject->AddComponent<SplineLocator>();
  locator->cameraTraveling = traveling;
  engine.RunFrames(1);
  ASSERT_TRUE(locator->node);
  EXPECT_TRUE(Near(locator->node->transform()->position(), {1.0f + traveling->distanceFromSpline, 2.0f, 3.0f}));
  // Changes the position and keeps the yaw, so after one more frame the node is expected on the x
  // axis again, now measured from the origin.
  locatorObject->transform()->SetPosition({0.0f, 0.0f, 0.0f});
  engine.RunFrames(1);
  EXPECT_TRUE(Near(locator->node->transform()->position(), {traveling->distanceFromSpline, 0.0f, 0.0f}));
}

// The authoring asset on a scene laid out as a level's camera rig.
class ShotsInfo : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto loaded = Tolvan::DataAssetReader::Load<CameraShotsInfo>(
        "shots.json", {{"kind", "CameraShotsInfo"}, {"travelingTime", 2.5}, {"cameraGameStartPos", {1, 2, 3}}}, error);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use `info` without
    // checking it.
    ASSERT_TRUE(loaded) << error;
    // release() gives up ownership and reset() takes it, so the asset still has one owner. The
    // cast relies on the load above having asked for this type.
    info.reset(static_cast<CameraShotsInfo*>(loaded.release()));
    // The rig's objects are named with the asset's own constants, so the names here and those it
    // looks for cannot drift apart.
    set = engine::SceneObject::Create(CameraShotsInfo::CAMERA_SET)->transform();
    rail = engine::SceneObject::Create(CameraShotsInfo::RAIL_CAMERA, set)->transform();
    parent = engine::SceneObject::Create(CameraShotsInfo::CAMERA_PARENT, set)->transform();
    auto* shots = engine::SceneObject::Create(CameraShotsInfo::CAMERA_SHOTS);
    start = engine::SceneObject::Create("StartShot", shots->transform())->transform();
    start->sceneObject()->AddComponent<engine::Camera>();
  }

  engine::Engine engine;
  std::unique_ptr<CameraShotsInfo> info;
  engine::Transform* set = nullptr;
  engine::Transform* rail = nullptr;
  engine::Transform* parent = nullptr;
  engine::Transform* start = nullptr;
};

// Walks through the asset's use in order: find the rig, store two poses of the rail camera, apply
// them, reset. The rail camera is moved between the two stores, so a mix-up of the poses would
// show.
TEST_F(ShotsInfo, FindsTheRigStoresPosesAndAppliesThem) {
  EXPECT_FLOAT_EQ(info->GetTravelingTime(), 2.5f);
  EXPECT_TRUE(Near(info->GetCameraGameStartPos(), {1.0f, 2.0f, 3.0f}));
  info->FindReferences();
  EXPECT_EQ(info->GetCameraSet(), set);
  EXPECT_EQ(info->GetRailCamera(), rail);
  EXPECT_EQ(info->GetCameraParent(), parent);
  EXPECT_EQ(info->GetLevelStartCamera(), start);

  rail->SetPositionAndRotation({4.0f, 5.0f, 6.0f}, engine::Euler(20.0f, 40.0f, 0.0f));
  info->SetCameraTravellingStartPos();
  rail->SetPositionAndRotation({-1.0f, 3.0f, 0.0f}, engine::Euler(10.0f, 0.0f, 0.0f));
  info->SetCameraGameStartPos();
  EXPECT_TRUE(Near(info->GetCameraTravellingStartPos(), {4.0f, 5.0f, 6.0f}));
  // Angles are in degrees and pass through a rotation before they are read back, hence the wider
  // tolerance.
  EXPECT_TRUE(Near(info->cameraTravellingStartRot, {20.0f, 40.0f, 0.0f}, 1e-2f));
  EXPECT_TRUE(Near(info->GetCameraGameStartPos(), {-1.0f, 3.0f, 0.0f}));
  info->AddToTravelingTime(0.5f);
  EXPECT_FLOAT_EQ(info->GetTravelingTime(), 3.0f);

  engine::LogCapture log;
  info->ApplyInfo();
  // The travelling start pose goes to the camera set, and the game start pose to the start shot.
  EXPECT_TRUE(Near(set->position(), {4.0f, 5.0f, 6.0f}));
  // Compares directions because different Euler angles can describe the same rotation.
  EXPECT_TRUE(Near(set->forward(), engine::Euler(20.0f, 40.0f, 0.0f) * engine::Vec3::forward));
  EXPECT_TRUE(Near(start->position(), {-1.0f, 3.0f, 0.0f}));
  EXPECT_TRUE(log.Contains("CameraShotsInfo: New Values Set Sucessfully!"));
  EXPECT_NE(start->sceneObject()->GetComponent<engine::Camera>(), nullptr);

  // Clears the references, the time and the positions, but not the stored rotations, so a reset
  // asset is not the same as a new one.
  info->ResetInfo();
  EXPECT_EQ(info->GetCameraSet(), nullptr);
  EXPECT_FLOAT_EQ(info->GetTravelingTime(), 0.0f);
  EXPECT_TRUE(Near(info->GetCameraGameStartPos(), {0.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(Near(info->cameraTravellingStartRot, {20.0f, 40.0f, 0.0f}, 1e-2f)) << "rotations stay";
}

// The camera set takes over the rail camera's position, while its children keep their world
// positions. Since moving a parent normally carries its children along, the method has to put them
// back.
TEST_F(ShotsInfo, ResettingThePivotKeepsTheRigInPlace) {
  info->FindReferences();
  rail->SetPositionAndRotation({3.0f, 4.0f, 5.0f}, engine::Euler(15.0f, 0.0f, 0.0f));
  parent->SetPosition({1.0f, 1.0f, 1.0f});
  info->ResetCameraPivot();
  EXPECT_TRUE(Near(set->position(), {3.0f, 4.0f, 5.0f}));
  EXPECT_TRUE(Near(rail->position(), {3.0f, 4.0f, 5.0f}));
  EXPECT_TRUE(Near(parent->position(), {1.0f, 1.0f, 1.0f}));
  // The set now turned away while the rail camera is not: left alone.
  rail->SetPositionAndRotation({0.0f, 0.0f, 0.0f}, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  // The rail camera is now at the origin, so a set that still reads (3, 4, 5) shows that this call
  // did nothing.
  info->ResetCameraPivot();
  EXPECT_TRUE(Near(set->position(), {3.0f, 4.0f, 5.0f}));
}

// The rig is in the scene, but FindReferences() was not called, so the asset does not know it.
// Each of the three calls logs one line, and ApplyInfo() must not claim success.
TEST_F(ShotsInfo, MissingCamerasAreReportedAndNothingMoves) {
  engine::LogCapture log;
  info->ApplyInfo();
  info->SetCameraGameStartPos();
  info->ResetCameraPivot();
  EXPECT_EQ(log.Count("CameraShotsInfo: Camera not Found!"), 3);
  EXPECT_FALSE(log.Contains("New Values Set"));
}

TEST(CameraShotMarker, GivesItsCameraAndLeavesWhenTheGameRuns) {
  engine::Engine engine;
  auto* object = engine::SceneObject::Create("Shot");
  object->SetActive(false);
  auto* camera = object->AddComponent<engine::Camera>();
  auto* shot = object->AddComponent<CameraShot>();
  object->AddComponent<CameraShotsHelper>();
  // Asked while the object is still inactive, so the marker has to give its camera without having
  // been started.
  EXPECT_EQ(shot->GetCamera(), camera);
  object->SetActive(true);
  engine.RunFrames(1);
  // Looks the component up again instead of using `shot`, which would point to a removed component
  // by now.
  EXPECT_EQ(object->GetComponent<CameraShot>(), nullptr);
  EXPECT_NE(object->GetComponent<CameraShotsHelper>(), nullptr);
}

}  // namespace
}  // namespace cameratest
