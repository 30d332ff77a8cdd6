/*
 * Plays scripted touches through the engine and checks which events the gesture recognisers raise.
 * Touches are queued for coming frame numbers and take effect as the engine steps, and each
 * recogniser writes its events to a log that the test compares. Several recognisers watch the same
 * touches at once, so the tests also show which of them must stay silent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/InputState.h"

using namespace engine;

namespace {
class GestureTest : public testing::Test {
 protected:
  // Members are built in the order they are declared, so the engine exists before the script, and
  // both before the source is set.
  GestureTest() : script(std::make_shared<ScriptedInput>()) { InputState::Current().SetSource(script); }

  // Registers the recogniser and writes what it reports.
  template <class R>
  std::shared_ptr<R> Watch(std::shared_ptr<R> r, std::vector<std::string>& log) {
    // The log's address serves as the listener's key. The log is captured by reference, so it must
    // outlive every frame in which the recogniser can report.
    r->gestureRecognizedEvent.Add(static_cast<const void*>(&log), [&log](GestureRecognizer&) { log.push_back("recognised"); });
    r->gestureCompleteEvent.Add(static_cast<const void*>(&log), [&log](GestureRecognizer&) { log.push_back("completed"); });
    GestureRegistry::Current().AddRecognizer(r);
    return r;
  }
  // A finger's path, one point a frame, lifted at the last.
  void Path(std::vector<glm::vec2> points, int holdFrames = 0) {
    // Counting starts at the next frame, so paths can follow one another in a test. With two
    // points and holdFrames 30, the finger goes down on frame n+1 and lifts on n+32. The list must
    // not be empty.
    long f = Time::frameCount() + 1;
    script->At(f++, [p = points.front()](InputState& s) { s.TouchDown(0, p); });
    f += holdFrames;
    // Only the points between the first and the last become moves; with two points there are none.
    // Writing i + 1 < size avoids subtracting from an unsigned size.
    for (size_t i = 1; i + 1 < points.size(); ++i) script->At(f++, [p = points[i]](InputState& s) { s.TouchMove(0, p); });
    script->At(f++, [p = points.back()](InputState& s) { s.TouchUp(0, p); });
    // f is already one past the lift, so an idle frame runs after it and the next path starts from
    // a clean state.
    engine.RunFrames(int(f - Time::frameCount()));
  }

  Engine engine;
  std::shared_ptr<ScriptedInput> script;
};
using Log = std::vector<std::string>;
}  // namespace

TEST_F(GestureTest, TapsAndLongPresses) {
  Log taps, presses;
  auto tap = Watch(std::make_shared<TapRecognizer>(), taps);
  Watch(std::make_shared<LongPressRecognizer>(), presses);
  Path({{100, 100}, {102, 101}});
  EXPECT_EQ(taps, (Log{"recognised"}));
  EXPECT_EQ(tap->touchLocation(), glm::vec2(102, 101));
  EXPECT_TRUE(presses.empty());
  // Held for a second: a long press, and no tap.
  Path({{100, 100}, {100, 100}}, 30);
  EXPECT_EQ(taps, (Log{"recognised"}));
  EXPECT_EQ(presses, (Log{"recognised", "completed"}));
  // Moved too far for either, then held.
  const long f = Time::frameCount() + 1;
  script->At(f, [](InputState& s) { s.TouchDown(0, {100, 100}); });
  script->At(f + 1, [](InputState& s) { s.TouchMove(0, {300, 100}); });
  script->At(f + 40, [](InputState& s) { s.TouchUp(0, {300, 100}); });
  // The count ends exactly on the lifting frame, f + 40, so the whole hold and the release are
  // covered.
  engine.RunFrames(41);
  EXPECT_EQ(taps.size(), 1u);
  EXPECT_EQ(presses.size(), 2u);
}

TEST_F(GestureTest, PansSwipesAndAngles) {
  Log pans, swipes, angles;
  auto pan = Watch(std::make_shared<PanRecognizer>(0.1f), pans);
  auto swipe = Watch(std::make_shared<SwipeRecognizer>(), swipes);
  auto angle = Watch(std::make_shared<AngleSwipeRecognizer>(1.0f), angles);
  Path({{100, 100}, {100, 200}, {100, 300}});
  // Two stretches of 100 give two reports. The second falls on the lifting frame, so it comes just
  // before the completion.
  EXPECT_EQ(pans, (Log{"recognised", "recognised", "completed"}));
  EXPECT_EQ(swipes, (Log{"recognised"}));
  EXPECT_EQ(swipe->completedSwipeDirection, SwipeDirection::Up);
  // Upward is positive y, and angles run counter-clockwise from the right, so straight up is 90.
  EXPECT_FLOAT_EQ(angle->swipeAngle, 90.0f);
  Path({{300, 300}, {200, 200}});
  // The path goes equally far left and down, (-100, -100). The simple swipe has to choose one side
  // and takes Left, while the angle swipe gives the exact 225.
  EXPECT_EQ(swipe->completedSwipeDirection, SwipeDirection::Left);
  EXPECT_FLOAT_EQ(angle->swipeAngle, 225.0f);
  EXPECT_EQ(pan->deltaTranslation, glm::vec2(-100, -100));
  // Slow: no swipe, still an angle swipe.
  const size_t before = swipes.size();
  Path({{100, 100}, {400, 100}}, 30);
  EXPECT_EQ(swipes.size(), before);
  EXPECT_FLOAT_EQ(angle->swipeAngle, 0.0f);
  // A removed recogniser reports nothing.
  GestureRegistry::Current().RemoveRecognizer(pan);
  const size_t panned = pans.size();
  Path({{100, 100}, {100, 300}});
  EXPECT_EQ(pans.size(), panned);
}

TEST_F(GestureTest, PinchesAndTheFirstTouchsMovement) {
  Log pinches;
  auto pinch = Watch(std::make_shared<PinchRecognizer>(), pinches);
  long f = Time::frameCount() + 1;
  script->At(f, [](InputState& s) {
    s.TouchDown(0, {100, 100});
    s.TouchDown(1, {200, 100});
  });
  script->At(f + 1, [](InputState& s) {
    s.TouchMove(0, {50, 100});
    s.TouchMove(1, {250, 100});
  });
  script->At(f + 2, [](InputState& s) { s.TouchUp(1, {250, 100}); });
  // Stops one frame before the second finger lifts, so the scale and the movement can be read
  // while the pinch is still going on.
  engine.RunFrames(2);
  EXPECT_FLOAT_EQ(pinch->deltaScale, 1.0f);  // from 100 apart to 200
  auto& tracker = TouchMovementTracker::Current();
  // The tracker is stepped by hand after the engine, so that it sees the touches of the frame just
  // run. It follows the first finger only, which went from x 100 to 50.
  tracker.Step();
  EXPECT_EQ(tracker.movement(), glm::vec2(-50, 0));
  engine.Step();
  EXPECT_EQ(pinches, (Log{"recognised", "completed"}));
  tracker.Step();
  // Only the second finger lifted in this frame; the first stayed where it was, so its movement
  // falls back to zero.
  EXPECT_EQ(tracker.movement(), glm::vec2(0, 0));
  tracker.Reset();
}
