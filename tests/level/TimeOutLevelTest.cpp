/*
 * Plays levels until their time runs out and checks the pause that follows and the ending it leads
 * to. One test has enough creatures rescued and ends in a win; the other ends in a loss. Both go
 * through the same helper, which steps the pause frame by frame, and then compare the order and
 * timing of recorded events, the session's result and score, and the analytics sent. The creatures
 * in play are collected as the pause begins, since the later checks follow those same creatures
 * into the ending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/level/FinishLevel.h"
#include "cameras/CameraConfig.h"
#include "cameras/LevelCamera.h"
#include "cameras/RailCamera.h"
#include "framework/core/PositionInterpolator.h"

namespace finishtest {
namespace {

using Type = AnalyticsEventType;

class TimeOutLevel : public FinishLevelTest {
 protected:
  // Steps through the time-out pause; every creature in play must stand from its second frame on.
  void ExpectEverybodyIdlesUntil(const std::string& next) {
    int frames = 0;
    int walkingFrames = 0;
    // The frame limit turns a pause that never ends into a failed check below instead of an
    // endless loop.
    while (CurrentSubstate() == "TimeOutSubstate" && frames < 200) {
      engine_.Step();
      ++frames;
      // The first two steps are not judged, nor is the step that leaves the pause, since the next
      // substate may already have moved the creatures.
      if (frames < 3 || CurrentSubstate() != "TimeOutSubstate") continue;
      for (BlorinInGame* b : InState(BlorinInGameState::Spawned))
        if (!IsIn<Idling>(b)) ++walkingFrames;
    }
    EXPECT_EQ(CurrentSubstate(), next);
    EXPECT_EQ(walkingFrames, 0) << "a creature left its idle state during the pause";
  }
};

TEST_F(TimeOutLevel, FractionReachedGoesOnToTheWinOneFrameAfterThePause) {
  Load("TestLevel");
  ASSERT_TRUE(RunSecondsUntil([this] { return All("rescued").size() == 2; }, 40.0f));
  ASSERT_EQ(Counts(), (std::vector<int>{0, 2, 2, 0}));
  // Leaves almost no time on the clock, so the pause has to begin within the second allowed below.
  LevelTimer()->time = 0.01f;
  ASSERT_TRUE(RunUntilSubstate("TimeOutSubstate", 1.0f));
  const float timedOut = engine::Time::time();
  // Taken now because the win clears the in-play count: {0, 2, 2, 0} becomes {0, 0, 2, 2}, and a
  // later query would not give these two.
  const std::vector<BlorinInGame*> inPlay = InState(BlorinInGameState::Spawned);
  ASSERT_EQ(inPlay.size(), 2u);
  EXPECT_EQ(NamesFrom("prepared"), (std::vector<std::string>{"prepared", "time out"}));

  ExpectEverybodyIdlesUntil("WinGameSubstate");
  const float switched = engine::Time::time();
  // Half a frame of tolerance means that a pause one frame too long or too short fails.
  EXPECT_NEAR(switched - timedOut, 3.0f, 0.5f * kFrame);
  EXPECT_FLOAT_EQ(Win()->timeToWaitIfNoBlorinOnScene, 0.0f);

  // The creatures still in play are shown among the dead, without a death counted.
  EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 2, 2}));
  EXPECT_TRUE(All("dead").empty());
  EXPECT_EQ(Playing()->_numDeadBlorins, 0);
  EXPECT_EQ(Playing()->_numRescuedBlorins, 2);
  for (BlorinInGame* b : inPlay) EXPECT_TRUE(IsIn<Idling>(b));

  engine_.Step();
  EXPECT_EQ(NamesFrom("prepared"), (std::vector<std::string>{"prepared", "time out", "prepared", "end won"}));
  // The win is announced one frame after the switch, while the loss in the next test is announced
  // at the same time as its substate is prepared.
  EXPECT_NEAR(All("end won").front()->time - switched, kFrame, 0.5f * kFrame);
  EXPECT_EQ(Session()->levelStatus, LevelResult::Completed);
  ASSERT_NE(Win()->sceneObject()->GetComponentInChildren<WinScene>(true), nullptr);

  const std::vector<Tracked> sent = FinishEvents();
  std::vector<Type> types;
  for (const Tracked& e : sent) types.push_back(e.type);
  EXPECT_EQ(types, (std::vector<Type>{Type::FinishLevelTime, Type::FinishLevelTime, Type::FinishLevelWin,
                                      Type::FinishLevelWinGeneric, Type::FinishLevelCatchedSeeds,
                                      Type::FinishLevelSavedBlorins, Type::FinishLevelTime}));
  // Stops the test here if the count is wrong, because the lines below index into the list.
  ASSERT_EQ(sent.size(), 7u);
  EXPECT_EQ(sent[0].extraCategory, "Move_2");
  EXPECT_EQ(sent[1].extraCategory, "Move_2");
  EXPECT_EQ(sent[0].value, sent[1].value) << "the timer was paused between the two";
  EXPECT_EQ(sent[2].extraCategory, "Move_3");
  EXPECT_EQ(sent[4].extraCategory, "Move_3_0");
  EXPECT_EQ(sent[5].extraCategory, "Move_3_2");
  // floor rounds down, also below zero: an accumulator of 12.7 gives -12, and one of -12.7 gives
  // 13.
  EXPECT_EQ(Session()->score.extraSeconds, -static_cast<int>(std::floor(LevelTimer()->timeAccumulator)));

  // The reports of the creatures left out come to the win substate and change nothing.
  for (BlorinInGame* b : inPlay) {
    Substates()->currentSubstate->BlorinRescuedEvent(b);
    Substates()->currentSubstate->BlorinDeadEvent(b);
  }
  EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 2, 2}));
  EXPECT_EQ(Session()->score.blorins, 100);
  // The condition is never true, so this runs the full three seconds, long enough for a repeated
  // "end" to show up in the count.
  RunSecondsUntil([] { return false; }, 3.0f);
  EXPECT_EQ(All("end").size(), 1u);
}

TEST_F(TimeOutLevel, ClosedDoorLevelIsLostAfterThePause) {
  Load("Move_02");
  engine::AudioClip* loseSfx = static_cast<engine::AudioClip*>(engine::AssetDatabase::Get().Add("sfx/finish_lose.json", engine::AudioClip::Tone("", 440.0f, 10.0f)));
  // Set before time runs out, so that the music check below can compare against a clip known to
  // the test.
  Playing()->gameState()->_loseSfx = loseSfx;
  ASSERT_TRUE(RunUntilSubstate("TimeOutSubstate", 60.0f));
  EXPECT_FALSE(TimeOut()->won);
  const float timedOut = engine::Time::time();
  const std::vector<BlorinInGame*> inPlay = InState(BlorinInGameState::Spawned);
  ASSERT_GE(inPlay.size(), 2u);
  LevelCamera* camera = BlorinsLevel::Get()->cameraConfig()->levelCamera();
  RailCamera* rail = camera->railCamera();
  ASSERT_NE(rail, nullptr);

  ExpectEverybodyIdlesUntil("LoseGameSubstate");
  EXPECT_NEAR(engine::Time::time() - timedOut, 3.0f, 0.5f * kFrame);
  EXPECT_EQ(NamesFrom("prepared"), (std::vector<std::string>{"prepared", "time out", "prepared", "end lost"}));
  EXPECT_FLOAT_EQ(All("end lost").front()->time, All("prepared").back()->time);
  EXPECT_EQ(Session()->levelStatus, LevelResult::Failed);
  EXPECT_EQ(Session()->score.extraSeconds, 0);
  EXPECT_EQ(Audio()->musicClip(), loseSfx);
  std::vector<Type> types;
  for (const Tracked& e : FinishEvents()) types.push_back(e.type);
  EXPECT_EQ(types, (std::vector<Type>{Type::FinishLevelTime, Type::FinishLevelTime, Type::FinishLevelLose,
                                      Type::FinishLevelLoseGeneric}));
  EXPECT_EQ(FinishEvents()[2].extraCategory, "Move_2");

  // Every creature in play plays its lose animation; with several and no virus the camera stays.
  ASSERT_TRUE(RunSecondsUntil([&] {
    // All of them must be in GameFinished in the same frame; one that has not reached it yet keeps
    // the wait going.
    for (BlorinInGame* b : inPlay)
      if (!IsIn<GameFinished>(b)) return false;
    return true;
  }, 5.0f));
  // The static cast relies on the wait above having just found each current state to be a
  // GameFinished.
  for (BlorinInGame* b : inPlay) EXPECT_FALSE(static_cast<GameFinished*>(b->states()->currentState.get())->win);
  RunSecondsUntil([] { return false; }, 2.0f);
  EXPECT_TRUE(rail->enabled());
  auto* tween = rail->sceneObject()->GetComponent<Tolvan::PositionInterpolator>();
  // Passes both when no interpolator was ever added to the rail and when one exists but is at
  // rest.
  EXPECT_FALSE(tween && tween->interpolating());
  EXPECT_TRUE(camera->sceneObject()->activeSelf());
  EXPECT_EQ(All("end").size(), 1u);
}

}  // namespace
}  // namespace finishtest
