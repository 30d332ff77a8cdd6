/*
 * Checks small canvas helpers, each on objects built in code instead of a loaded scene: scrolling
 * and random placement of a picture, hiding of canvas groups, and assignment of the main camera. A
 * test adds the helper, runs some frames and reads the picture, group or canvas that the helper
 * changes.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/data/Reflector.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/DisableAllUI.h"
#include "ui/framework/ScreenSpaceCanvasMainCameraAssigner.h"
#include "ui/framework/UI_RawImagePanner.h"
#include "ui/framework/UI_RawImagePositionRandomizer.h"

namespace {

// Settings as scene data gives them.
template <class T>
T* AddWith(engine::SceneObject* o, nlohmann::json fields) {
  // The component is added first and its fields are filled in afterwards through its own Reflect.
  // Whatever it does during AddComponent therefore still sees the default values.
  T* c = o->AddComponent<T>();
  engine::Reflector reader(engine::Reflector::Mode::Read, fields, nullptr);
  reader.SetTarget(c);
  T::Reflect(reader);
  return c;
}

class CanvasUtilitiesTest : public ::testing::Test {
 protected:
  // Each call builds a new object and points image at it, so a test that calls this twice checks
  // the second picture from then on.
  engine::SceneObject* Picture() {
    auto* o = engine::SceneObject::Create("Picture");
    o->AddComponent<engine::RectTransform>();
    image = o->AddComponent<engine::RawImage>();
    return o;
  }
  engine::Engine engine;
  engine::RawImage* image = nullptr;
};

TEST_F(CanvasUtilitiesTest, APannerScrollsThePictureInGameTime) {
  AddWith<UI_RawImagePanner>(Picture(), {{"panSpeed", {0.5, -0.25}}});
  // Thirty frames of 1/30 s make one second, so the offset equals the speed. The tolerances allow
  // about one frame of difference: 0.5 / 30 is roughly 0.017.
  engine.RunFrames(30);
  EXPECT_NEAR(image->uvRect.x, 0.5f, 0.02f);
  EXPECT_NEAR(image->uvRect.y, -0.25f, 0.01f);
  EXPECT_EQ(image->uvRect.width, 1.0f);
  const float x = image->uvRect.x;
  engine::Time::SetTimeScale(0.0f);
  engine.RunFrames(10);
  // The time scale is global, so it is put back before the check and does not stay at 0 for what
  // runs next.
  engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(image->uvRect.x, x);
}

TEST_F(CanvasUtilitiesTest, APannerWithoutSpeedLeavesThePictureAlone) {
  Picture()->AddComponent<UI_RawImagePanner>();
  image->uvRect = engine::Rect{0.3f, 0.4f, 2.0f, 2.0f};
  engine.RunFrames(10);
  EXPECT_EQ(image->uvRect.x, 0.3f);
  EXPECT_EQ(image->uvRect.height, 2.0f);
}

TEST_F(CanvasUtilitiesTest, ARandomizerPlacesThePictureInsideItsRange) {
  // With both ends of the range at 2 the random result can only be 2, which allows an exact
  // comparison.
  AddWith<UI_RawImagePositionRandomizer>(Picture(), {{"range", {2, 2}}});
  engine.RunFrames(1);
  EXPECT_EQ(image->uvRect.x, 2.0f);
  EXPECT_EQ(image->uvRect.y, 2.0f);
  EXPECT_EQ(image->uvRect.width, 1.0f);
  Picture()->AddComponent<UI_RawImagePositionRandomizer>();
  engine.RunFrames(1);
  EXPECT_GE(image->uvRect.x, -5.0f);
  EXPECT_LE(image->uvRect.y, 5.0f);
}

// The alpha is set back to 1 between frames to show that hiding is repeated and not done once at
// the start.
TEST_F(CanvasUtilitiesTest, EveryCanvasGroupIsHiddenAfterEachFrame) {
  auto* group = engine::SceneObject::Create("Panel")->AddComponent<engine::CanvasGroup>();
  engine::SceneObject::Create("Hider")->AddComponent<DisableAllUI>();
  engine.RunFrames(1);
  EXPECT_EQ(group->alpha, 0.0f);
  group->alpha = 1.0f;
  engine.RunFrames(1);
  EXPECT_EQ(group->alpha, 0.0f);
}

TEST_F(CanvasUtilitiesTest, TheCameraAssignerHandsTheMainCameraToItsCanvasAndGoes) {
  auto* cameraObject = engine::SceneObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  auto* o = engine::SceneObject::Create("Canvas");
  o->AddComponent<engine::RectTransform>();
  auto* canvas = o->AddComponent<engine::Canvas>();
  // The tagged camera and the canvas must exist before this line, because the camera is handed
  // over during AddComponent, before any frame runs. The helper itself is gone after the first
  // frame.
  o->AddComponent<ScreenSpaceCanvasMainCameraAssigner>();
  EXPECT_EQ(canvas->worldCamera.get(), camera);
  engine.RunFrames(1);
  EXPECT_EQ(o->GetComponent<ScreenSpaceCanvasMainCameraAssigner>(), nullptr);
}

}  // namespace
