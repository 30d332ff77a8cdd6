/*
 * Drives the input helpers with scripted touches and made-up sensor readings, and checks the state
 * they end in. Frames() queues one action per coming frame, engine.Step() plays the next one, and
 * helpers that don't run by themselves, such as Scroll, are then called by hand. The number of
 * steps therefore has to match the number of queued actions, or a touch leaks into the next part
 * of a test. The accelerometer tests mostly skip the script and pass readings straight to the
 * calculator. Expected values are often private-looking fields, read directly to catch a change in
 * the frame it happens.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/input/InputState.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "input/AccelerometerCalculator.h"
#include "input/InputManager.h"
#include "input/MouseRayCaster.h"
#include "input/PinchDetector.h"
#include "input/Scroll.h"
#include "input/TouchAngleDetect.h"
#include "input/TouchGesture.h"

using namespace engine;

namespace {

MsgEvtAccelGyroChanged Reading(Vector3 acceleration, float timestamp) {
  MsgEvtAccelGyroChanged m;
  m.acceleration = acceleration;
  m.timestamp = timestamp;
  return m;
}

// A unit vector at `degrees` from +x toward +y.
Vector3 At(float degrees) {
  const float r = degrees * 0.0174532924f;
  return {std::cos(r), std::sin(r), 0.0f};
}

class HelperTest : public testing::Test {
 protected:
  HelperTest() : script(std::make_shared<ScriptedInput>()) {
    InputState::Current().SetSource(script);
    // The input service steps the touch-movement tracker the scroll reads.
    SceneObject::Create("Input")->AddComponent<Tolvan::InputMapping::InputManager>();
  }
  // Actions from the next frame on, one a frame.
  void Frames(std::vector<ScriptedInput::Action> actions) {
    // Counts from the current frame, so a second call without steps in between lands on the same
    // frames as the first. Step through one batch before queueing the next.
    long f = Time::frameCount() + 1;
    for (auto& a : actions) script->At(f++, std::move(a));
  }
  static ScriptedInput::Action Down(glm::vec2 p, int id = 0) {
    // Captures by value, because the action runs in a later frame, when the arguments are long
    // gone.
    return [=](InputState& s) { s.TouchDown(id, p); };
  }
  static ScriptedInput::Action Move(glm::vec2 p, int id = 0) {
    return [=](InputState& s) { s.TouchMove(id, p); };
  }
  static ScriptedInput::Action Up(glm::vec2 p, int id = 0) {
    return [=](InputState& s) { s.TouchUp(id, p); };
  }
  static ScriptedInput::Action Rest() {
    // Does nothing but use up a frame, so a finger that is down stays down where it was.
    return [](InputState&) {};
  }
  // A scroll over a screen-sized area of a screen canvas.
  static Tolvan::Scroll* ScrollArea() {
    auto* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    auto* area = SceneObject::Create("Area", canvas->transform());
    area->AddComponent<RectTransform>()->SetSizeDelta({1280, 720});
    auto* contains = area->AddComponent<RectContains>();
    auto* scroll = area->AddComponent<Tolvan::Scroll>();
    scroll->_rectContains = contains;
    return scroll;
  }
  // Declared first so that it is constructed before the constructor's body sets the input source
  // and creates a scene object.
  Engine engine;
  std::shared_ptr<ScriptedInput> script;
};

}  // namespace

TEST_F(HelperTest, SmoothedAccelerationStartsRawAndLimitsTurns) {
  auto* calc = SceneObject::Create("calc")->AddComponent<AccelerometerCalculator>();
  EXPECT_EQ(calc->Position(Reading(At(0), 0.00f)), At(0));
  EXPECT_EQ(calc->Position(Reading(At(0), 0.05f)), At(0));
  // Not later than the oldest: raw, and not kept.
  EXPECT_EQ(calc->Position(Reading(At(45), 0.0f)), At(45));
  // Still two: the late reading was answered but not stored.
  EXPECT_EQ(calc->accelerations.size(), 2u);
  // A 90-degree jump enters the window as a turn of 10 degrees.
  const Vector3 smoothed = calc->Position(Reading(At(90), 0.10f));
  ASSERT_EQ(calc->accelerations.size(), 3u);
  EXPECT_NEAR(Angle(calc->accelerations[2].acceleration, At(0)), 10.0f, 1e-3f);
  EXPECT_NEAR(calc->accelerations[2].timestamp, 0.10f, 1e-6f);
  // The mean of the raw new reading and the two reworked samples.
  const Vector3 expected = (At(90) + At(0) + calc->accelerations[2].acceleration) / 3.0f;
  EXPECT_NEAR(Distance(smoothed, expected), 0.0f, 1e-5f);
  // Past the window's 0.15 s the oldest samples go.
  calc->Position(Reading(At(90), 0.30f));
  // The samples' times were evened out to 0, 0.1, 0.2 and 0.3 before the trim.
  ASSERT_EQ(calc->accelerations.size(), 2u);
  // With the last sample at 0.3, the window reaches back to 0.15, so 0 and 0.1 drop out and 0.2
  // becomes the oldest.
  EXPECT_NEAR(calc->accelerations.front().timestamp, 0.2f, 1e-6f);
}

// The reference lies at 90 degrees and the axis is +z. Readings at 10, 15 and 20 degrees come
// before it and are kept; 150 lies past it and is not. A rate needs three samples, so the first
// two calls give 0.
TEST_F(HelperTest, AngularVelocityKeepsOnlyTheReferenceSideAndLogsSignChanges) {
  auto* calc = SceneObject::Create("calc")->AddComponent<AccelerometerCalculator>();
  const Vector3 axis(0, 0, 1), reference(0, 1, 0);
  // Nearly along the axis: nothing.
  EXPECT_EQ(calc->AngularVelocity(Reading({0.01f, 0.01f, 1}, 0.0f), axis, reference), 0.0f);
  EXPECT_TRUE(calc->accelerations.empty());
  EXPECT_EQ(calc->AngularVelocity(Reading(At(10), 0.00f), axis, reference), 0.0f);
  EXPECT_EQ(calc->AngularVelocity(Reading(At(15), 0.02f), axis, reference), 0.0f);
  // Third sample: two pairs of 5 degrees in 0.02 s each.
  const float rate = calc->AngularVelocity(Reading(At(20), 0.04f), axis, reference);
  // In radians per second: 5 degrees is about 0.0873, and over 0.02 s that makes about 4.36.
  EXPECT_NEAR(rate, 5.0f * 0.0174532924f / 0.02f, 1e-3f);
  // The negative side of the reference is not kept, but the rate is still given.
  const size_t kept = calc->accelerations.size();
  // The rate is unchanged because it comes from the samples already kept, not from the rejected
  // reading.
  EXPECT_NEAR(calc->AngularVelocity(Reading(At(150), 0.05f), axis, reference), rate, 1e-3f);
  EXPECT_EQ(calc->accelerations.size(), kept);
  // Over-limit turns log their angle once per change of sign: up 60 (the sign it starts with),
  // down 25, up 100, up 140.
  auto* fresh = SceneObject::Create("fresh")->AddComponent<AccelerometerCalculator>();
  LogCapture log;
  float t = 0.0f;
  for (float deg : {10.0f, 20.0f, 80.0f, 5.0f, 120.0f, 170.0f}) {
    // The reference at 180 degrees keeps all six readings. Each turn is measured from the limited
    // sample, not the raw one: the jump from 20 to 80 is stored as 30, so the reading at 5 logs
    // -25 and is stored as 20, which makes the one at 120 log 100.
    fresh->AngularVelocity(Reading(At(deg), t), axis, At(180));
    t += 0.01f;
  }
  EXPECT_EQ(log.Count("angle: "), 2) << log.Text();
  std::vector<std::string> angles;
  for (const LogLine& line : log.lines())
    if (line.text.starts_with("angle: ")) angles.push_back(line.text);
  EXPECT_EQ(angles, (std::vector<std::string>{"angle: -25", "angle: 100"}));
}

TEST_F(HelperTest, AngularVelocityDrawsItsRayFromAnActiveReference) {
  auto* calc = SceneObject::Create("calc")->AddComponent<AccelerometerCalculator>();
  SceneObject* marker = SceneObject::Create("marker");
  marker->transform()->SetPosition({1, 2, 3});
  calc->reference = marker->transform();
  const Vector3 axis(0, 0, 1), reference(0, 1, 0);
  calc->AngularVelocity(Reading(At(10), 0.0f), axis, reference);
  ASSERT_EQ(DebugLines::lines().size(), 1u);
  EXPECT_EQ(DebugLines::lines()[0].from, Vector3(1, 2, 3));
  EXPECT_NEAR(Distance(DebugLines::lines()[0].to, Vector3(1, 2, 3) + At(10) * 3.0f), 0.0f, 1e-5f);
  // A switched-off reference, or a reading off the reference's side, draws nothing.
  engine.Step();
  marker->SetActive(false);
  calc->AngularVelocity(Reading(At(20), 0.02f), axis, reference);
  marker->SetActive(true);
  // The marker is on again here, so only the reading's side can be what stops the ray.
  calc->AngularVelocity(Reading(At(150), 0.04f), axis, reference);
  EXPECT_TRUE(DebugLines::lines().empty());
}

TEST_F(HelperTest, ShakeDetectorComparesWithItsRunningMean) {
  auto* shake = SceneObject::Create("shake")->AddComponent<MobileAccelerometerShakeDetector>();
  shake->Init(1.0f / 60.0f, 1.0f, 2.0f);
  // The threshold is stored squared: 2 becomes 4.
  EXPECT_EQ(shake->_shakeDetectionThreshold, 4.0f);
  EXPECT_FALSE(shake->IsShaking());
  Frames({[](InputState& s) { s.Shake(); }});
  engine.Step();
  EXPECT_TRUE(shake->IsShaking());
}

// Records the scrolling flag after each frame, so the lists fix the exact frame of each change. A
// press and lift in one place never sets it. In the drag it comes on with the second move and goes
// off one frame after the lift, which is why seven steps follow six actions.
TEST_F(HelperTest, ScrollFollowsADragAndATapIsNoScroll) {
  auto* scroll = ScrollArea();
  std::vector<bool> scrolling;
  int raised = 0;
  scroll->onCameraScrolledDelegate.Add(static_cast<const void*>(&raised), [&] { ++raised; });
  auto step = [&](int n) {
    for (int i = 0; i < n; ++i) {
      engine.Step();
      scroll->UpdateScroll();
      scrolling.push_back(scroll->_scrolling);
    }
  };
  Frames({Down({600, 300}), Rest(), Up({600, 300})});
  step(4);
  EXPECT_EQ(scroll->_scrollForce, glm::vec2(0.0f));
  EXPECT_EQ(scrolling, (std::vector<bool>{false, false, false, false}));
  scrolling.clear();
  Frames({Down({600, 300}), Move({640, 300}), Move({700, 300}), Rest(), Rest(), Up({700, 300})});
  step(7);
  EXPECT_EQ(scrolling, (std::vector<bool>{false, false, true, true, true, true, false}));
  EXPECT_GT(raised, 0);
  // Released, the velocity decays at the released rate each physics step.
  const float before = scroll->_scrollForce.x;
  ASSERT_GT(before, 0.0f);
  // Steps without UpdateScroll, so the drop in velocity comes from the engine's own stepping.
  engine.Step();
  EXPECT_LT(scroll->_scrollForce.x, before);
}

TEST_F(HelperTest, AScrollStopsWhileTheAppHasNoFocusOrIsPaused) {
  // Plain function pointers are enough because the lambdas in the table capture nothing.
  struct Case {
    const char* name;
    void (*away)();
    void (*back)();
  };
  const Case cases[] = {
      {"focus lost", [] { Application::ReportFocus(false); }, [] { Application::ReportFocus(true); }},
      {"paused", [] { Application::ReportPause(true); }, [] { Application::ReportPause(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* scroll = ScrollArea();
    auto step = [&] {
      engine.Step();
      scroll->UpdateScroll();
    };
    // A finger that keeps dragging to the right all along.
    std::vector<ScriptedInput::Action> drag{Down({300, 300})};
    // The drag has 11 actions: a press, nine moves of 40 pixels and a lift at x = 660. The steps
    // below also add up to 11 (4, 1, 1, 1 and 4), so a change to either needs a change to the
    // other.
    for (int i = 1; i <= 9; ++i) drag.push_back(Move({300.0f + 40.0f * float(i), 300}));
    drag.push_back(Up({660, 300}));
    Frames(std::move(drag));
    for (int i = 0; i < 4; ++i) step();
    ASSERT_TRUE(scroll->_pressed);
    ASSERT_TRUE(scroll->_scrolling);
    const float moving = scroll->_scrollForce.x;
    ASSERT_GT(moving, 0.0f);
    // Told at the start of the next frame: the press is cleared then, the scrolling a frame later,
    // and the velocity dies away although the finger still moves.
    c.away();
    step();
    EXPECT_FALSE(scroll->_pressed);
    EXPECT_LT(scroll->_scrollForce.x, moving);
    const float fading = scroll->_scrollForce.x;
    step();
    EXPECT_FALSE(scroll->_scrolling);
    EXPECT_LT(scroll->_scrollForce.x, fading);
    // Back: the finger's press counts again and starts a new scroll from rest.
    c.back();
    step();
    EXPECT_TRUE(scroll->_pressed);
    EXPECT_GT(scroll->_scrollForce.x, 0.0f);
    // Slower than before the break, which shows that the old velocity was not brought back.
    EXPECT_LT(scroll->_scrollForce.x, moving);
    // Plays the last moves and the lift, so the next case starts with no finger down.
    for (int i = 0; i < 4; ++i) step();
    // The parent is the canvas, so the area goes with it and the next case has a single scroll.
    Object::DestroyImmediate(scroll->transform()->parent()->sceneObject());
  }
}

TEST_F(HelperTest, ALockedScrollKeepsTheLastSwipesAxis) {
  auto* scroll = ScrollArea();
  scroll->_lockOneAxis = true;
  struct Case {
    float degrees;
    bool horizontal;
  };
  // One scroll goes through all four swipes, so each must replace the axis left by the one before.
  // 350 degrees checks the wrap past 0, and 200 that leftward swipes count as horizontal too.
  for (Case c : {Case{10, true}, Case{350, true}, Case{90, false}, Case{200, true}}) {
    // A swipe of 200 pixels at the angle, then a diagonal drag.
    const glm::vec2 from(640, 360);
    const glm::vec2 to = from + glm::vec2(At(c.degrees)) * 200.0f;
    // The closing drag moves equally far in x and y, so it can't pick an axis itself; just the
    // swipe before it can. The finger stays down while the forces are checked and is lifted
    // afterwards.
    Frames({Down(from), Move(to), Up(to), Down(from), Move(from + glm::vec2(30, 30)), Move(from + glm::vec2(60, 60))});
    for (int i = 0; i < 6; ++i) {
      engine.Step();
      scroll->UpdateScroll();
    }
    EXPECT_EQ(scroll->_scrollForce.x != 0.0f, c.horizontal) << c.degrees;
    EXPECT_EQ(scroll->_scrollForce.y != 0.0f, !c.horizontal) << c.degrees;
    Frames({Up(from + glm::vec2(60, 60))});
    engine.Step();
    scroll->UpdateScroll();
  }
}

// Counts swipes by direction: 150 pixels to the right is positive, 150 to the left negative, and
// 90 is too short. The last case covers 200 pixels but rests for seven frames first, so it doesn't
// count either.
TEST_F(HelperTest, SwipesOfTouchGesture) {
  struct Case {
    std::vector<ScriptedInput::Action> frames;
    int positive, negative;
  };
  std::vector<Case> cases;
  cases.push_back({{Down({100, 100}), Move({180, 100}), Up({250, 100})}, 1, 0});
  cases.push_back({{Down({300, 100}), Up({150, 100})}, 0, 1});
  cases.push_back({{Down({100, 100}), Up({190, 100})}, 0, 0});
  {
    std::vector<ScriptedInput::Action> rested{Down({100, 100})};
    for (int i = 0; i < 7; ++i) rested.push_back(Rest());
    rested.push_back(Up({300, 100}));
    cases.push_back({rested, 0, 0});
  }
  for (auto& c : cases) {
    // A new detector per case, so nothing of an earlier swipe carries over.
    TouchGesture gesture;
    int positive = 0, negative = 0;
    // Taken before the move below, which leaves the vector's contents unspecified.
    const size_t n = c.frames.size();
    Frames(std::move(c.frames));
    for (size_t i = 0; i < n; ++i) {
      engine.Step();
      // The first callback is for the negative direction, the second for the positive.
      gesture.CheckSwipesOnce([&] { ++negative; }, [&] { ++positive; }, false);
    }
    engine.Step();
    EXPECT_EQ(positive, c.positive);
    EXPECT_EQ(negative, c.negative);
  }
}

TEST_F(HelperTest, DragAnglesAndPinches) {
  // The angle's sign tells right from left, while the distance is 100 both ways. The detector's
  // state is static, so each round ends with a lift and one more Calculate to reset it for the
  // next.
  for (auto [dx, angle] : {std::pair{100.0f, 90.0f}, {-100.0f, -90.0f}}) {
    Frames({Down({640, 360}), Move({640 + dx, 360})});
    engine.Step();
    TouchAngleDetect::Calculate();
    EXPECT_FALSE(TouchAngleDetect::bDetecting);
    engine.Step();
    TouchAngleDetect::Calculate();
    EXPECT_TRUE(TouchAngleDetect::bDetecting);
    EXPECT_FLOAT_EQ(TouchAngleDetect::angle, angle);
    EXPECT_EQ(TouchAngleDetect::SwipeDistanceX(), 100.0f);
    Frames({Up({640 + dx, 360})});
    engine.Step();
    TouchAngleDetect::Calculate();
    EXPECT_FALSE(TouchAngleDetect::bDetecting);
  }
  auto* pinch = Tolvan::PinchDetector::Get();
  Frames({Down({100, 100}, 0), Move({120, 100}, 0)});
  engine.RunFrames(2);
  EXPECT_EQ(pinch->_pinchDelta(), 0.0f);  // one finger
  // Both fingers move within one action and so in the same frame: the gap grows from 80 (120 to
  // 200) to 100 (110 to 210), a delta of 20.
  Frames({Down({200, 100}, 1), [](InputState& s) {
            s.TouchMove(0, {110, 100});
            s.TouchMove(1, {210, 100});
          }});
  engine.RunFrames(2);
  EXPECT_FLOAT_EQ(pinch->_pinchDelta(), 20.0f);
  Frames({Down({300, 300}, 2)});
  engine.Step();
  EXPECT_EQ(pinch->_pinchDelta(), 0.0f);  // three fingers
}

// Both boxes lie on the ray through the middle of the screen, with Near in front. Unfiltered, the
// press reports Near; once filtered by a component that Far alone has, it passes through Near and
// reports Far.
TEST_F(HelperTest, MouseRayCasterReportsTheNearestObjectOfTheFilteredType) {
  auto* cameraObject = SceneObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  cameraObject->AddComponent<Camera>();
  auto box = [](const char* name, float z) {
    auto* o = SceneObject::Create(name);
    o->transform()->SetPosition({0, 0, z});
    o->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
    return o;
  };
  box("Near", 0);
  auto* far = box("Far", 5);
  far->AddComponent<RectContains>();
  auto* caster = SceneObject::Create("Caster")->AddComponent<Tolvan::MouseRayCaster>();
  // The caster switches itself on and off with its layers: off with none, on after the first is
  // added, off again when the last is removed.
  EXPECT_FALSE(caster->enabled());  // no layers yet
  caster->AddLayer("Default");
  EXPECT_TRUE(caster->enabled());
  std::vector<std::string> downs;
  caster->onMouseDownEvent.Add(static_cast<const void*>(&downs), [&](SceneObject* o) { downs.push_back(o->name()); });
  Frames({Down({640, 360}), Up({640, 360})});
  engine.RunFrames(2);
  caster->AddTypeFilter(RectContains::StaticType());
  // Added twice on purpose: a duplicate filter must not change the result or report the object
  // twice.
  caster->AddTypeFilter(RectContains::StaticType());
  Frames({Down({640, 360}), Up({640, 360})});
  engine.RunFrames(2);
  // Off the boxes: nothing.
  Frames({Down({10, 10}), Up({10, 10})});
  engine.RunFrames(2);
  // Covers all three presses at once: two hits in order, and no entry for the one off the boxes.
  EXPECT_EQ(downs, (std::vector<std::string>{"Near", "Far"}));
  caster->RemoveLayer("Default");
  EXPECT_FALSE(caster->enabled());
}
