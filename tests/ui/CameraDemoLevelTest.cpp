/*
 * Loads the "Move_04" level in a fixture and checks its camera work from the intro to the win,
 * plus the effects drawn on the camera and a picture saved to disk. SetUp finds the rendering
 * camera, the level camera and the rail camera. The tests then advance the engine by single steps
 * or until a condition on game time or state holds. Expected poses and fields of view are read
 * from the scene's own objects and assets, so moving a shot in the level does not break the tests,
 * while the timings are written into them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/ContentLevel.h"
#include "cameras/CameraConfig.h"
#include "cameras/CameraInterpolator.h"
#include "cameras/CameraPath.h"
#include "cameras/CameraShot.h"
#include "cameras/CameraShotsHelper.h"
#include "cameras/CameraShotsInfo.h"
#include "cameras/FovInterpolator.h"
#include "cameras/FullScreenGlitch.h"
#include "cameras/LevelCamera.h"
#include "cameras/PostProcessCompensator.h"
#include "cameras/PostProcessFader.h"
#include "cameras/RailCamera.h"
#include "cameras/ScreenshotCamera.h"
#include "cameras/VHSPostProcessEffect.h"
#include "engine/core/Debug.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSettings.h"
#include "framework/core/PositionInterpolator.h"
#include "level/FastForwardHandler.h"

namespace {

using namespace Tolvan::Blorins::BlorinsWorld;

// Gives the first T in the active scene, or nullptr when there is none, so a test can assert that
// a component is absent as well as present. The scene owns the result; look it up again after
// stepping if the object may have been destroyed.
template <class T>
T* Find() {
  auto found = engine::SceneManager::GetActiveScene()->FindComponents<T>(true);
  return found.empty() ? nullptr : found.front();
}

float Distance(const engine::Vector3& a, const engine::Vector3& b) { return engine::Distance(a, b); }

// The camera demo level: a straight intro move to the start shot, the camera shots' authoring
// asset, a win move that narrows the view, and the screen effects on its camera.
class CameraDemoLevel : public leveltest::ContentLevelTest {
 protected:
  // Boot comes before the scene load, and the pointers are looked up after it because they belong
  // to the loaded level. A failed ASSERT here makes GoogleTest skip the test body, so the bodies
  // use the pointers without checking them again.
  void SetUp() override {
    // Small pictures: the effects run on every picture drawn.
    engine::Screen::SetResolution(64, 36);
    Boot();
    ASSERT_TRUE(engine::SceneManager::LoadScene("Move_04"));
    camera = Find<CameraConfig>()->mainCamera();
    ASSERT_NE(camera, nullptr);
    levelCamera = Find<CameraConfig>()->levelCamera();
    rail = levelCamera->railCamera();
    ASSERT_NE(rail, nullptr);
    // The tests rely on this sharing: the intro tween, the rail camera and the win tween are all
    // observed through the one transform that Rig returns.
    ASSERT_EQ(rail->sceneObject(), camera->sceneObject()) << "the rail camera's object renders the level";
  }
  // The resolution is static engine state that outlives the fixture, so it is put back for
  // whichever test runs next. GoogleTest runs TearDown even when SetUp failed.
  void TearDown() override { engine::Screen::SetResolution(1280, 720); }

  engine::Transform* Rig() const { return camera->transform(); }

  // These three point into the loaded level and are not owned by the fixture.
  engine::Camera* camera = nullptr;
  LevelCamera* levelCamera = nullptr;
  RailCamera* rail = nullptr;
};

TEST_F(CameraDemoLevel, TheIntroMovesStraightToTheStartShotThenTheCountdownThenPlay) {
  ASSERT_NE(Find<CameraPath>(), nullptr);
  engine::SceneObject* finalShot = engine::SceneManager::GetActiveScene()->Find("Move_04/Cameras/LevelCamera/CameraPath/FinalShot");
  ASSERT_NE(finalShot, nullptr);
  // Copied before the first step, because the intro removes this object when it ends and the
  // target is still needed for the later samples.
  const engine::Vector3 to = finalShot->transform()->position();
  int reports = 0;
  LevelCamera::onCameraTravelingFinishedEvent.Add(this, [&] { ++reports; });
  engine_.Step();
  EXPECT_FALSE(rail->enabled()) << "the move takes the picture";
  // It starts from wherever the rail camera stood when the level began.
  Tolvan::PositionInterpolator* move = nullptr;
  // The object may carry several position tweens; the one that is running after the first step is
  // the intro's.
  for (auto* tween : camera->sceneObject()->GetComponents<Tolvan::PositionInterpolator>())
    if (tween->interpolating()) move = tween;
  ASSERT_NE(move, nullptr);
  const engine::Vector3 from = move->srcValue();
  EXPECT_LT(Distance(move->targetValue(), to), 1e-4f);
  // Game seconds from the first frame: the move (3 s), a 2 s hold, the countdown's 1 + 3 s.
  struct Shot {
    // Game seconds since t0, not since the level was loaded.
    float t;
    float share;  // of the way from the start to the start shot
    // Whether the end of the intro must have been reported by time t.
    bool reported;
    const char* substate;
  };
  // The samples sit on either side of each change. Halfway through the 3 s move gives share 0.5;
  // the hold ends at 3 + 2 = 5 s, so 4.9 is unreported and 5.2 is reported; the countdown ends at
  // 5 + 1 + 3 = 9 s, so 9.3 is in play.
  const std::vector<Shot> shots = {{1.5f, 0.5f, false, "CameraTravelingSubstate"},
                                   {3.2f, 1.0f, false, "CameraTravelingSubstate"},
                                   {4.9f, 1.0f, false, "CameraTravelingSubstate"},
                                   {5.2f, 1.0f, true, "CameraTravelingSubstate"},
                                   {9.3f, 1.0f, true, "PlayingSubstate"}};
  const float t0 = engine::Time::time();
  for (const Shot& shot : shots) {
    // Stops on the first frame at or past the sample time, so a sample can be up to a frame late.
    // The 0.3 tolerance on the position below leaves room for that.
    RunSecondsUntil([&] { return engine::Time::time() - t0 >= shot.t; }, 20.0f);
    // Wrapping the literal in std::string compares the text; two const char pointers would compare
    // addresses. The position is checked during the intro only, since the rail camera has the
    // picture in play.
    if (shot.substate == std::string("CameraTravelingSubstate")) {
      EXPECT_LT(Distance(Rig()->position(), engine::Lerp(from, to, shot.share)), 0.3f) << "at " << shot.t << " s";
    }
    EXPECT_EQ(reports > 0, shot.reported) << "at " << shot.t << " s";
    EXPECT_EQ(CurrentSubstate(), shot.substate) << "at " << shot.t << " s";
  }
  EXPECT_EQ(reports, 1) << "the end of the intro is reported once";
  EXPECT_TRUE(rail->enabled()) << "the rail camera frames the level from the countdown's end";
  EXPECT_EQ(Find<CameraPath>(), nullptr) << "the path removes itself";
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->Find("Move_04/Cameras/LevelCamera/CameraPath/FinalShot"), nullptr);
  // The handler holds a reference to the local counter, and the event is static, so it is taken
  // off under the same key before the counter goes out of scope.
  LevelCamera::onCameraTravelingFinishedEvent.RemoveKey(this);
}

// Compares the same pose from three places: the intro's FinalShot object, the game start position
// stored in the asset, and the shot's transform once the asset has been applied.
TEST_F(CameraDemoLevel, TheShotsAssetPutsTheSetAndTheFirstShotOnItsPoses) {
  // The rail camera's start shot is where the intro move ends.
  engine::SceneObject* finalShot = engine::SceneManager::GetActiveScene()->Find("Move_04/Cameras/LevelCamera/CameraPath/FinalShot");
  ASSERT_NE(finalShot, nullptr);
  const engine::Vector3 startShot = finalShot->transform()->position();
  engine_.Step();
  EXPECT_EQ(Find<CameraShot>(), nullptr) << "the shot markers are for authoring only";
  CameraShotsHelper* helper = Find<CameraShotsHelper>();
  ASSERT_NE(helper, nullptr);
  CameraShotsInfo* info = helper->cameraShotsInfo.get();
  ASSERT_NE(info, nullptr);
  EXPECT_LT(Distance(startShot, info->GetCameraGameStartPos()), 1e-4f);
  // Resolves the asset's links to scene objects before the getters below are checked and before
  // ApplyInfo moves those objects.
  info->FindReferences();
  ASSERT_NE(info->GetCameraSet(), nullptr);
  EXPECT_EQ(info->GetRailCamera(), Rig());
  ASSERT_NE(info->GetLevelStartCamera(), nullptr);
  EXPECT_EQ(info->GetLevelStartCamera()->sceneObject()->name(), "LevelStartShot") << "the first of the shots";
  // The capture has to exist before ApplyInfo runs, or the message it looks for would already have
  // gone by.
  engine::LogCapture log;
  info->ApplyInfo();
  EXPECT_TRUE(log.Contains("CameraShotsInfo: New Values Set Sucessfully!"));
  // Two different targets: the camera set goes to where the travel starts, the first shot to where
  // play starts.
  EXPECT_LT(Distance(info->GetCameraSet()->position(), info->GetCameraTravellingStartPos()), 1e-4f);
  EXPECT_LT(Distance(info->GetLevelStartCamera()->position(), info->GetCameraGameStartPos()), 1e-4f);
}

TEST_F(CameraDemoLevel, TheWinMoveNarrowsTheViewToTheExitsWinCamera) {
  ASSERT_TRUE(RunSecondsUntil([] { return CurrentSubstate() == "WinGameSubstate"; }, 200.0f)) << "Move_04 is won by itself";
  engine::SceneObject* winObject = engine::SceneManager::GetActiveScene()->Find("Move_04/Content/TubeExit/WinCamera");
  ASSERT_NE(winObject, nullptr);
  const engine::Camera* win = winObject->GetComponent<engine::Camera>();
  ASSERT_NE(win, nullptr);
  // The camera tween drives the field-of-view tween of the rendering camera's object.
  ASSERT_NE(camera->sceneObject()->GetComponent<Tolvan::FovInterpolator>(), nullptr);
  auto* tween = camera->sceneObject()->GetComponent<Tolvan::CameraInterpolator>();
  ASSERT_NE(tween, nullptr);
  ASSERT_TRUE(RunSecondsUntil([&] { return tween->interpolating(); }, 5.0f)) << "the win move starts";
  // Start values are taken once the tween runs, so they describe the view the win move leaves
  // from. The check below demands a gap of more than 10, enough for each sample to show a clear
  // drop.
  const float fromFov = camera->fieldOfView;
  const engine::Vector3 from = Rig()->position();
  ASSERT_GT(fromFov, win->fieldOfView + 10.0f);
  // The move's time in the demo level is 2 s, along straight curves.
  float previous = fromFov;
  // Each pass runs another half second, and t serves only as a label. Three passes cover 1.5 s of
  // the 2 s move, so the tween is still narrowing at the last sample and has about half a second
  // left for the wait below.
  for (float t : {0.5f, 1.0f, 1.5f}) {
    const float begun = engine::Time::time();
    // The 1e-4 slack absorbs rounding: summed frame times can land just short of 0.5, which would
    // cost an extra frame on each pass.
    RunSecondsUntil([&] { return engine::Time::time() - begun >= 0.5f - 1e-4f; }, 1.0f);
    EXPECT_LT(camera->fieldOfView, previous) << "at " << t << " s";
    previous = camera->fieldOfView;
  }
  EXPECT_TRUE(RunSecondsUntil([&] { return !tween->interpolating(); }, 1.0f)) << "the move ends before the level does";
  EXPECT_FLOAT_EQ(camera->fieldOfView, win->fieldOfView);
  EXPECT_LT(Distance(Rig()->position(), winObject->transform()->position()), 1e-3f);
  // Guards the position check above: had the camera already stood at the win camera, that check
  // would pass without any move.
  EXPECT_GT(Distance(from, winObject->transform()->position()), 1.0f);
  EXPECT_LT(engine::Angle(Rig()->rotation(), winObject->transform()->rotation()), 0.1f);
}

TEST_F(CameraDemoLevel, TheScreenEffectsRunOnTheLevelsCameraOverTime) {
  auto* object = camera->sceneObject();
  auto* vhs = object->GetComponent<VHSPostProcessEffect>();
  auto* glitch = object->GetComponent<FullScreenGlitch>();
  auto* compensator = object->GetComponent<Tolvan::PostProcessCompensator>();
  ASSERT_NE(vhs, nullptr);
  ASSERT_NE(glitch, nullptr);
  ASSERT_NE(compensator, nullptr);
  EXPECT_NE(object->GetComponent<PostProcessFader>(), nullptr);
  EXPECT_EQ(levelCamera->vhsPostProcess(), vhs);
  EXPECT_FALSE(vhs->enabled()) << "the tape look is for fast-forward";

  // The fog follows the intro's travel along the view axis: nearer by what the camera went forward.
  const engine::Vector3 start = Rig()->position();
  const engine::Vector3 forward = Rig()->forward();
  // Baselines are read before the first step, while the camera still stands at its starting point.
  // Start and end must shift together, so their difference stays fixed.
  const float fog0 = engine::RenderSettings::fogStartDistance();
  const float range = engine::RenderSettings::fogEndDistance() - fog0;
  for (int second = 1; second <= 3; ++second) {
    const float begun = engine::Time::time();
    RunSecondsUntil([&] { return engine::Time::time() - begun >= 1.0f - 1e-4f; }, 1.5f);
    // The dot product keeps only the part of the travel along the starting view direction;
    // sideways or vertical movement must not shift the fog. A forward travel of 4 brings both fog
    // distances 4 nearer.
    const float forwardTravel = engine::Dot(Rig()->position() - start, forward);
    EXPECT_NEAR(engine::RenderSettings::fogStartDistance(), fog0 - forwardTravel, 1e-3f) << second << " s";
    EXPECT_NEAR(engine::RenderSettings::fogEndDistance() - engine::RenderSettings::fogStartDistance(), range, 1e-3f);
  }
  // Without real forward movement the fog checks above would hold trivially.
  EXPECT_GT(engine::Dot(Rig()->position() - start, forward), 3.0f) << "the intro went forward";

  // Each picture drawn carries the glitch stripes of the level's data.
  engine::RenderModule::Get().RenderCamera(*camera);
  // The arrays are read after a picture has been drawn. Entry i belongs to stripe i, so entry 0 is
  // compared with stripe0 and entry 1 with stripe1.
  const std::vector<float> y = glitch->material()->GetFloatArray("stripesY");
  ASSERT_EQ(y.size(), 4u);
  EXPECT_FLOAT_EQ(y[0], glitch->stripe0.y);
  EXPECT_FLOAT_EQ(glitch->material()->GetFloatArray("stripesDisplacement")[1], glitch->stripe1.displacement);

  // Fast-forward switches the tape look on; its scan line sweeps a tenth of the picture a second.
  ASSERT_TRUE(RunSecondsUntil([] { return CurrentSubstate() == "PlayingSubstate"; }, 15.0f));
  Find<FastForwardHandler>()->TimeFaster(true);
  engine_.Step();
  ASSERT_TRUE(vhs->enabled());
  engine::RenderModule::Get().RenderCamera(*camera);
  float line = vhs->yScanlineValue();
  for (int frame = 0; frame < 10; ++frame) {
    engine_.Step();
    engine::RenderModule::Get().RenderCamera(*camera);
    const float now = vhs->yScanlineValue();
    // A value that did not rise, as when the sweep starts over, is left out of the rate check.
    // Otherwise the step is 0.1 times the frame time: 0.002 for a frame of 0.02 s.
    if (now > line) {
      EXPECT_NEAR(now - line, 0.1f * engine::Time::deltaTime(), 1e-5f) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(vhs->material()->GetFloat("_yScanline"), now);
    line = now;
  }
  // The switch back waits out the handler's second between changes.
  Find<FastForwardHandler>()->TimeFaster(false);
  EXPECT_TRUE(RunSecondsUntil([&] { return !vhs->enabled(); }, 1.5f));
}

TEST_F(CameraDemoLevel, TheScreenshotCameraWritesTheLevelsPicture) {
  RunSecondsUntil([] { return CurrentSubstate() == "PlayingSubstate"; }, 15.0f);
  auto* shooter = camera->sceneObject()->GetComponent<ScreenshotCamera>();
  ASSERT_NE(shooter, nullptr);
  const std::filesystem::path file = folder_ / "level.png";
  std::string error;
  // 48 by 27 differs from the 64 by 36 screen set in SetUp, so the header read below shows that
  // the size comes from the arguments.
  ASSERT_TRUE(shooter->WritePicture(file.string(), 48, 27, error)) << error;
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The PNG header checks read up to byte 23, so the file must hold at least 24 bytes before any
  // of them is indexed.
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  // PNG stores its sizes with the highest byte first. Each char goes through uint8_t because a
  // signed char of 0x80 or more would otherwise spread its sign over the upper bits. The bytes 0,
  // 0, 0, 48 give 48.
  auto be32 = [&](size_t at) {
    return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
           (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
  };
  // An 8-byte signature, then the first chunk's 4-byte length and 4-byte type, put the width at
  // offset 16 and the height at 20.
  EXPECT_EQ(be32(16), 48u);
  EXPECT_EQ(be32(20), 27u);
}

}  // namespace
