/*
 * Checks the drawing and on-screen debug helpers by running a real engine and reading back what
 * they left behind. Gizmo calls add lines and cubes to the static DebugLines lists, which the
 * tests read and clear between steps. The frame rate counter and the key-driven rotation
 * components are exercised by advancing frames, with touches and keys fed in from a scripted input
 * source. Events must be scheduled on a frame number before the frames that consume them are run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/BoxColliderGizmos.h"
#include "framework/core/FPSCounter.h"
#include "framework/core/GizmosCollider.h"
#include "framework/core/HGizmos.h"

using namespace engine;
using Tolvan::BoxColliderGizmos;
using Tolvan::FPSCounter;
using Tolvan::GizmosCollider;

namespace {

// Gives each test an engine with an empty scene loaded. The engine is a member, so it is
// constructed before the constructor body registers and loads "Level", and it is still alive when
// the destructor body runs.
class DebugAidsTest : public ::testing::Test {
 protected:
  DebugAidsTest() {
    SceneManager::RegisterScene("Level", [](Scene&, std::string&) { return true; });
    EXPECT_TRUE(SceneManager::LoadScene("Level"));
  }
  // The draw switches are static and outlive a test, so a switch left on would make a later test
  // draw cubes it expects to be absent.
  ~DebugAidsTest() override {
    GizmosCollider::drawFloor = GizmosCollider::drawWall = GizmosCollider::drawTrigger = GizmosCollider::drawDeath = false;
  }
  Engine engine;
};

TEST_F(DebugAidsTest, APlaneIsOutlinedByItsFourCorners) {
  // The two sizes act as half extents: 2 along x and 1 along z around (1, 2, 3) give x from -1 to
  // 3 and z from 2 to 4.
  Tolvan::HGizmos::DrawPlane(Vector3(1, 2, 3), glm::vec2(2, 1), Vector3(0, 1, 0));
  // v = up x right = (0, 0, -1); u = up x v = (-1, 0, 0).
  const std::vector<Vector3> corners{{-1, 2, 2}, {3, 2, 2}, {3, 2, 4}, {-1, 2, 4}};
  ASSERT_EQ(DebugLines::lines().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(DebugLines::lines()[i].from, corners[i]) << i;
    // The modulo closes the outline: the fourth line ends at corner (3 + 1) % 4 = 0, where the
    // first began.
    EXPECT_EQ(DebugLines::lines()[i].to, corners[(i + 1) % 4]) << i;
  }
}

// The two draw calls are exclusive. With the kind's switch off only the selected call draws, and
// with it on only the normal call does, so a selected collider is not drawn twice.
TEST_F(DebugAidsTest, ColliderGizmosDrawInTheNormalPassWhenTheirKindIsOnElseWhenSelected) {
  auto* object = SceneObject::Create("Wall");
  object->transform()->SetPosition(Vector3(1, 0, 0));
  auto* box = object->AddComponent<BoxCollider>();
  box->SetSize(Vector3(2, 1, 1));
  box->SetCenter(Vector3(0, 0.5f, 0));
  auto* gizmo = object->AddComponent<GizmosCollider>();
  gizmo->colliderType = GizmosCollider::ColliderType::Wall;

  gizmo->OnDrawGizmos();
  EXPECT_TRUE(DebugLines::cubes().empty());
  gizmo->OnDrawGizmosSelected();
  ASSERT_EQ(DebugLines::cubes().size(), 1u);
  // The object's position (1, 0, 0) plus the collider's centre (0, 0.5, 0). The size below is the
  // collider's (2, 1, 1) grown by 0.01 on each axis.
  EXPECT_EQ(DebugLines::cubes()[0].center, Vector3(1, 0.5f, 0));
  EXPECT_EQ(DebugLines::cubes()[0].size, Vector3(2.01f, 1.01f, 1.01f));
  EXPECT_EQ(DebugLines::cubes()[0].color, glm::vec4(1, 0, 0, 0.3f));

  // Cubes pile up across calls, so the list is emptied before the next count.
  DebugLines::Clear();
  GizmosCollider::drawWall = true;
  gizmo->OnDrawGizmosSelected();
  EXPECT_TRUE(DebugLines::cubes().empty());
  gizmo->OnDrawGizmos();
  EXPECT_EQ(DebugLines::cubes().size(), 1u);

  DebugLines::Clear();
  // Without a collider neither call draws. BoxColliderGizmos, tried next on the wall, draws only
  // when selected and at the collider's exact size, without the 0.01 margin.
  auto* bare = SceneObject::Create("NoCollider")->AddComponent<GizmosCollider>();
  bare->OnDrawGizmos();
  bare->OnDrawGizmosSelected();
  auto* boxGizmo = object->AddComponent<BoxColliderGizmos>();
  boxGizmo->OnDrawGizmos();
  EXPECT_TRUE(DebugLines::cubes().empty());
  boxGizmo->OnDrawGizmosSelected();
  ASSERT_EQ(DebugLines::cubes().size(), 1u);
  EXPECT_EQ(DebugLines::cubes()[0].size, Vector3(2, 1, 1));
}

// The gizmo pass asks every gizmo of the loaded scenes, kept objects included, but not those on
// inactive objects or switched off.
TEST_F(DebugAidsTest, TheGizmoPassDrawsTheGizmosOfActiveObjects) {
  // The helper below never sets a collider type, so this one switch being enough shows that a new
  // gizmo counts as a floor.
  GizmosCollider::drawFloor = true;
  auto collider = [](const std::string& name, Vector3 at) {
    auto* object = SceneObject::Create(name);
    object->transform()->SetPosition(at);
    object->AddComponent<BoxCollider>()->SetSize(Vector3(1, 1, 1));
    object->AddComponent<GizmosCollider>();
    return object;
  };
  collider("Floor", Vector3(1, 0, 0));
  SceneManager::DontDestroyOnLoad(collider("Kept floor", Vector3(2, 0, 0)));
  collider("Hidden floor", Vector3(3, 0, 0))->SetActive(false);
  collider("Switched off", Vector3(4, 0, 0))->GetComponent<GizmosCollider>()->SetEnabled(false);
  auto* parent = SceneObject::Create("Parent");
  // The parent sits at the origin, so the child stays at x = 5 in the world.
  collider("Child floor", Vector3(5, 0, 0))->transform()->SetParent(parent->transform());
  DebugLines::DrawGizmos();
  std::vector<float> drawnAt;
  for (const DebugCube& cube : DebugLines::cubes()) drawnAt.push_back(cube.center.x);
  // Sorting keeps the check independent of the order in which the pass visits objects. Positions 3
  // (inactive object) and 4 (disabled component) must be missing.
  std::sort(drawnAt.begin(), drawnAt.end());
  EXPECT_EQ(drawnAt, (std::vector<float>{1, 2, 5}));
}

// A counter with its default settings is gone after a single frame, which is why the tests below
// clear destroyOnRelease first.
TEST_F(DebugAidsTest, TheFrameRateCounterRemovesItselfByDefault) {
  auto* object = SceneObject::Create("FPS");
  object->AddComponent<FPSCounter>();
  engine.Step();
  EXPECT_TRUE(SceneManager::GetActiveScene()->FindComponents<FPSCounter>(true).empty());
}

TEST_F(DebugAidsTest, TheFrameRateReadingIsColouredByItsValue) {
  struct Case {
    int fps;
    const char* text;
    glm::vec4 color;
  };
  for (const Case& c : {Case{25, "25.0", {1, 0, 0, 1}}, Case{35, "35.0", {0, 1, 0, 1}}, Case{8, "8.0", {1, 0.92f, 0.016f, 1}}}) {
    SCOPED_TRACE(c.fps);
    ASSERT_TRUE(SceneManager::LoadScene("Level"));
    Application::SetTargetFrameRate(c.fps);
    auto* object = SceneObject::Create("FPS");
    // The object is inactive while the component is added, so destroyOnRelease is already false
    // when the counter first becomes active.
    object->SetActive(false);
    auto* counter = object->AddComponent<FPSCounter>();
    counter->destroyOnRelease = false;
    object->SetActive(true);
    engine.RunFrames(c.fps);  // a second of frames: two readings
    EXPECT_EQ(counter->sFPS, c.text);
    EXPECT_EQ(counter->Label(), std::string(c.text) + " FPS");
    EXPECT_EQ(counter->DrawColor(), c.color);
    // Destroy takes effect at the end of a frame, so one more step is run to remove this counter
    // before the next case.
    Object::Destroy(object);
    engine.Step();
  }
}

// Follows one window through layout, colour, rendering and dragging. The steps build on each
// other: the last drag starts from where the first one left the window.
TEST_F(DebugAidsTest, TheFrameRateWindowShowsTheReadingAndFollowsADrag) {
  auto script = std::make_shared<ScriptedInput>();
  InputState::Current().SetSource(script);
  SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  Application::SetTargetFrameRate(35);
  auto* object = SceneObject::Create("FPS");
  object->SetActive(false);
  auto* counter = object->AddComponent<FPSCounter>();
  counter->destroyOnRelease = false;
  object->SetActive(true);
  engine.RunFrames(35);

  // On a 1280 x 720 screen: at 1 % and 3 % from the top left, 8 % wide and 3 % high.
  ASSERT_NE(counter->window(), nullptr);
  // Corners run bottom left, top left, top right, with y growing upward. The top edge is therefore
  // 720 - 0.03 x 720 = 698.4, and the width is 0.08 x 1280 = 102.4.
  const auto corners = counter->window()->GetWorldCorners();
  EXPECT_NEAR(corners[1].x, 12.8f, 1e-3f);
  EXPECT_NEAR(corners[1].y, 720.0f - 21.6f, 1e-3f);
  EXPECT_NEAR(corners[2].x - corners[1].x, 102.4f, 1e-3f);
  EXPECT_NEAR(corners[1].y - corners[0].y, 21.6f, 1e-3f);
  Text* label = counter->label();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "35.0 FPS");
  EXPECT_EQ(label->fontSize, 18);
  EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(label->color, glm::vec4(0, 1, 0, 1)) << "white text in the reading's colour";
  // On the screen's picture: the window in the reading's colour over the camera's black.
  auto* cameraObject = SceneObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<Camera>()->backgroundColor = glm::vec4(0, 0, 0, 1);
  engine.Step();
  RenderModule::Get().RenderScreen();
  // The window spans x 12.8 to 115.2 and y 676.8 to 698.4, so (14, 697) lies just inside its top
  // left corner and x = 120 lies just past its right edge.
  const glm::vec4 inside = RenderModule::Get().screen().GetPixel(14, 697);
  EXPECT_GT(inside.g, 0.05f);
  EXPECT_NEAR(inside.r, 0.0f, 0.01f);
  EXPECT_NEAR(inside.b, 0.0f, 0.01f);
  EXPECT_EQ(RenderModule::Get().screen().GetPixel(120, 697), glm::vec4(0, 0, 0, 1)) << "beside the window";

  // With colour updates off, the label returns to white on the next frame.
  counter->updateColor = false;
  engine.Step();
  EXPECT_EQ(label->color, glm::vec4(1.0f));

  // A finger drags the window 40 pixels right and 30 down.
  long frame = Time::frameCount() + 1;
  script->At(frame++, [](InputState& s) { s.TouchDown(0, {64, 688}); });
  script->At(frame++, [](InputState& s) { s.TouchMove(0, {84, 688}); });
  script->At(frame++, [](InputState& s) { s.TouchMove(0, {104, 658}); });
  script->At(frame++, [](InputState& s) { s.TouchUp(0, {104, 658}); });
  engine.RunFrames(5);
  // The window moves by the whole offset from the press, 12.8 + 40 = 52.8. startRect.y is measured
  // down from the top, so dragging down raises it: 21.6 + 30 = 51.6.
  EXPECT_NEAR(counter->startRect.x, 52.8f, 1e-3f);
  EXPECT_NEAR(counter->startRect.y, 51.6f, 1e-3f);
  EXPECT_NEAR(counter->window()->GetWorldCorners()[1].y, 720.0f - 51.6f, 1e-3f);

  // Without dragging allowed the window stays.
  counter->allowDrag = false;
  frame = Time::frameCount() + 1;
  // The press lands inside the moved window (x 52.8 to 155.2, y 646.8 to 668.4), so it is the flag
  // that holds the window and not a missed touch.
  script->At(frame++, [](InputState& s) { s.TouchDown(0, {104, 658}); });
  script->At(frame++, [](InputState& s) { s.TouchMove(0, {144, 658}); });
  script->At(frame++, [](InputState& s) { s.TouchUp(0, {144, 658}); });
  engine.RunFrames(4);
  EXPECT_NEAR(counter->startRect.x, 52.8f, 1e-3f);
}

}  // namespace

#include "engine/input/InputState.h"
#include "framework/core/MGizmo.h"
#include "framework/core/TestBorrar.h"

namespace {

// Adds scripted keys to the base fixture. The script has a member initializer, so it exists before
// the constructor body hands it to the input state.
class RotationTestsTest : public DebugAidsTest {
 protected:
  RotationTestsTest() { InputState::Current().SetSource(script); }
  // Holds the key for one frame and releases it in the next, then runs both frames. The key is up
  // again on return, so presses can follow one another.
  void Press(int key) {
    script->At(Time::frameCount() + 1, [key](InputState& s) { s.KeyDown(key); });
    script->At(Time::frameCount() + 2, [key](InputState& s) { s.KeyUp(key); });
    engine.RunFrames(2);
  }
  std::shared_ptr<ScriptedInput> script = std::make_shared<ScriptedInput>();
};

void ExpectRotation(const Quaternion& actual, const Quaternion& expected) {
  // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1;
  // the absolute value accepts both.
  EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

TEST_F(RotationTestsTest, ZTurnsTheObjectAboutTheDiagonalAxis) {
  auto* turner = SceneObject::Create("Turner")->AddComponent<Tolvan::TestBorrar>();
  engine.Step();
  // A quaternion stores the cosine of half the angle, so a turn of 0.3 radians has w = cos(0.15).
  // The component has worked it out after one frame, before a key is pressed.
  EXPECT_NEAR(turner->quaternion.w, std::cos(0.15f), 1e-6f);
  Press('z');
  ExpectRotation(turner->transform()->rotation(), glm::angleAxis(0.3f, glm::normalize(Vector3(1, 1, 0))));
}

// The turns are about different axes and do not commute, so the two orders give different results.
// The outcome after several frames is still a single product, so A is recomputed from its starting
// rotation and does not accumulate turns.
TEST_F(RotationTestsTest, AFollowsBInTheChosenOrder) {
  auto* a = SceneObject::Create("A");
  auto* b = SceneObject::Create("B");
  const Quaternion initial = glm::angleAxis(0.5f, Vector3(0, 1, 0));
  const Quaternion turn = glm::angleAxis(0.7f, Vector3(1, 0, 0));
  a->transform()->SetRotation(initial);
  b->transform()->SetRotation(turn);
  auto* gizmo = SceneObject::Create("Gizmo")->AddComponent<Tolvan::MGizmo>();
  gizmo->A = a->transform();
  gizmo->B = b->transform();
  engine.Step();
  ExpectRotation(a->transform()->rotation(), initial * turn);
  Press('w');
  EXPECT_EQ(gizmo->mode, Tolvan::MGizmo::RotationMode::BtA);
  ExpectRotation(a->transform()->rotation(), turn * initial);
}

}  // namespace
