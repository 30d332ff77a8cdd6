/*
 * Checks how a fader moves the alpha of its canvas group: which request wins, how delays and
 * pauses count, how a fade is reversed, and which events are raised at the end. Tests make
 * requests, step frames of 1/30 s and compare alpha with the share of the fade time that has
 * passed. With the default 0.5 s a full fade takes 15 frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/core/Debug.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/FadeUI.h"

namespace {

using Tolvan::FadeUI;

// One fader on a canvas group of its own, counting the events it raises. Frames are 1/30 s.
class FadeUITest : public ::testing::Test {
 protected:
  // The object stays inactive until the fade time and the handlers are set, so nothing the fader
  // does on activation is missed or runs with a default time. The group starts hidden, at alpha 0.
  explicit FadeUITest(float fadeTime = 0.5f) {
    auto* o = engine::SceneObject::Create("Faded");
    o->SetActive(false);
    group = o->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;
    fader = o->AddComponent<FadeUI>();
    fader->fadeTime = fadeTime;
    fader->onFadeFinishedEvent.Add(this, [this](FadeUI*) { ++finished; });
    fader->onFadeIn.Add(this, [this](FadeUI*) { ++fadedIn; });
    fader->onFadeOut.Add(this, [this](FadeUI*) { ++fadedOut; });
    o->SetActive(true);
  }
  // Some tests stop game time, and the scale is global, so it is restored here even when a check
  // ends a test early.
  ~FadeUITest() override { engine::Time::SetTimeScale(1.0f); }

  engine::Engine engine_;
  engine::CanvasGroup* group = nullptr;
  FadeUI* fader = nullptr;
  int finished = 0, fadedIn = 0, fadedOut = 0;
};

TEST_F(FadeUITest, TheLaterOfTwoRequestsInOneFrameWins) {
  fader->Show(true);
  fader->FadeIn(0.0f);
  // All three calls come before any frame. The fade-in leaves no trace, not even an event, and the
  // fade-out runs from the alpha of 1 that Show set.
  fader->FadeOut(0.0f);
  engine_.RunFrames(20);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(fadedIn, 0);
  EXPECT_EQ(fadedOut, 1);
}

TEST_F(FadeUITest, AShownFaderIgnoresAFadeInAndFadesOutFromFull) {
  fader->Show(true);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  fader->FadeIn(0.0f);
  engine_.RunFrames(20);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  EXPECT_EQ(finished, 0) << "showing and a repeated request raise nothing";
  fader->FadeOut(0.0f);
  // One frame is 1/30 s of a 0.5 s fade, so alpha drops by 1/15. Fourteen more frames finish it.
  engine_.RunFrames(1);
  EXPECT_NEAR(group->alpha, 1.0f - 1.0f / 15.0f, 1e-4f) << "from 1 toward 0 over the fade time";
  engine_.RunFrames(14);
  EXPECT_NEAR(group->alpha, 0.0f, 1e-4f);
  engine_.RunFrames(10);
  EXPECT_EQ(fadedOut, 1);
  EXPECT_EQ(finished, 1) << "the end is reported once";
}

class LongFadeTest : public FadeUITest {
 protected:
  // A fade of one second makes each frame worth 1/30 of alpha, so nine frames give 0.3.
  LongFadeTest() : FadeUITest(1.0f) {}
};

TEST_F(LongFadeTest, AReversedFadeGoesOnFromTheMirroredProgressWithoutAJump) {
  fader->FadeIn(0.0f);
  engine_.RunFrames(9);
  EXPECT_NEAR(group->alpha, 0.3f, 1e-4f);
  // At 0.3 on the way up, the way down starts as if 0.7 were already done. It therefore goes on
  // from 0.3 and needs nine frames, not thirty. The fade-in never finished, so its event is not
  // raised.
  fader->FadeOut(0.0f);
  engine_.RunFrames(1);
  EXPECT_NEAR(group->alpha, 0.3f - 1.0f / 30.0f, 1e-4f);
  engine_.RunFrames(9);
  EXPECT_NEAR(group->alpha, 0.0f, 1e-4f) << "the rest of the way takes as long as the way up took";
  EXPECT_EQ(fadedIn, 0);
  EXPECT_EQ(fadedOut, 1);
}

TEST_F(FadeUITest, TheDelayWaitsInGameTimeAndAStartedFadeEndsDuringAPause) {
  engine::Time::SetTimeScale(0.0f);
  fader->FadeIn(0.2f);
  engine_.RunFrames(30);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f) << "a delayed request does not start while paused";
  EXPECT_FALSE(fader->isFading()) << "nothing ran before the first fade";
  engine::Time::SetTimeScale(1.0f);
  // The delay of 0.2 s is six frames, so after eight the fade has begun but is far from finished.
  // Pausing now shows that it completes without game time.
  engine_.RunFrames(8);
  EXPECT_GT(group->alpha, 0.0f);
  engine::Time::SetTimeScale(0.0f);
  engine_.RunFrames(15);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "the fade itself runs in real time";
  EXPECT_EQ(fadedIn, 1);
}

TEST_F(FadeUITest, AReversingRequestIsFadingUntilItsDelayHasPassed) {
  fader->FadeIn(0.0f);
  engine_.RunFrames(20);
  EXPECT_FALSE(fader->isFading()) << "false while the fade itself runs or rests";
  fader->FadeOut(0.5f);
  // The delay of 0.5 s is 15 frames: ten are still inside it, and twenty are five frames into the
  // fade itself.
  engine_.RunFrames(10);
  EXPECT_TRUE(fader->isFading());
  engine_.RunFrames(10);
  EXPECT_FALSE(fader->isFading());
  EXPECT_LT(group->alpha, 1.0f);
}

TEST_F(FadeUITest, ForceVisibleRaisesTheFinishAndFadeInEvents) {
  // No frame is run here, so the alpha and both events come from the call itself, unlike Show,
  // which raises nothing.
  fader->ForceVisible();
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(fadedIn, 1);
  EXPECT_EQ(fader->state, FadeUI::State::FadingIn);
}

TEST_F(FadeUITest, ATracedFaderLogsEachRequestAndStepInTheShortDecimalForm) {
  fader->trace = true;
  engine::LogCapture log;
  fader->FadeIn(0.0f);
  engine_.RunFrames(17);
  fader->FadeOut(0.0f);
  EXPECT_TRUE(log.Contains("Fading In-> alpha: 0")) << log.Text();
  EXPECT_TRUE(log.Contains("Fade-> step: 1 alpha: 1")) << log.Text();
  EXPECT_EQ(log.Count("onFadeFinishedEvent"), 1) << log.Text();
  EXPECT_TRUE(log.Contains("Fading Out")) << log.Text();
  // The earlier checks look for parts of lines and would also match a longer number such as
  // 0.000000, so that form is ruled out separately.
  EXPECT_FALSE(log.Contains("0.000000")) << log.Text();
}

}  // namespace
