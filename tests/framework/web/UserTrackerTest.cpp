/*
 * Runs the engine through a table of time scales and enabled states and compares the tracker's two
 * timers with the expected totals. It then resets the save timer and checks that only this one
 * starts again.
 */
#include <gtest/gtest.h>

#include "tests/support/Frames.h"
#include "tests/support/Hooks.h"
#include "engine/core/Core.h"
#include "framework/web/UserTracker.h"

namespace {

using namespace engine;

// The play-time tracker counts game time: scaled, frozen by a time scale of 0, not while disabled.
TEST(UserTrackerTest, CountsScaledPlayTimeAndTheTimeSinceTheLastSave) {
  Engine engine;
  fwtest::RegisterEmptyScene("Level");
  ASSERT_TRUE(SceneManager::LoadScene("Level"));
  auto* tracker = SceneObject::Create("Tracker")->AddComponent<UserTrackerSinglePlayer>();
  EXPECT_EQ(UserTracker::instance.get(), tracker) << "it records itself on creation";

  struct Step {
    float timeScale;
    bool enabled;
    float seconds;
    float playing;
  };
  // The last column is a running total: 2 s at scale 1 give 2, 1 s at scale 2 adds 2 for 4, the
  // frozen and the disabled step add nothing, and the last second makes 5.
  const Step steps[] = {{1.0f, true, 2.0f, 2.0f}, {2.0f, true, 1.0f, 4.0f}, {0.0f, true, 1.0f, 4.0f},
                        {1.0f, false, 1.0f, 4.0f}, {1.0f, true, 1.0f, 5.0f}};
  for (const Step& s : steps) {
    Time::SetTimeScale(s.timeScale);
    tracker->SetEnabled(s.enabled);
    testsupport::RunSeconds(engine, s.seconds);
    EXPECT_NEAR(tracker->timePlaying, s.playing, 0.05f);
    EXPECT_NEAR(tracker->timeSinceLastSave(), s.playing, 0.05f);
  }
  Time::SetTimeScale(1.0f);
  tracker->ResetTimerSinceLastSave();
  testsupport::RunSeconds(engine, 1.0f);
  EXPECT_NEAR(tracker->timeSinceLastSave(), 1.0f, 0.05f);
  // Five seconds from the table plus the one after the reset.
  EXPECT_NEAR(tracker->timePlaying, 6.0f, 0.05f) << "the play time goes on";
}

}  // namespace
