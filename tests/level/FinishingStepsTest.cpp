/*
 * Checks what happens between the last moment of play and the handover of the result. Each test
 * sets up finished play with Played, enters a finishing substate and looks at two stages: what is
 * done at once on entry, such as the score's time part, the analytics events and the prepared
 * event, and what follows in later frames, such as the end event, the level status and the win
 * scene. A time-out passes through its own substate first and then goes on to win or lose, so its
 * entry steps are reported twice. Timing is measured in engine time, never in wall-clock time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/level/FinishRig.h"
#include "tests/level/InFrame.h"

namespace finishtest {
namespace {

using Type = AnalyticsEventType;

// The length of one engine step. Half of it serves as the tolerance in the timing checks, so a
// handover that comes one whole frame early or late fails.
constexpr float kFrame = 1.0f / 30.0f;

// The three fields of a tracked event that the tests compare. The defaulted equality lets whole
// event lists be compared at once, including their order.
struct Sent {
  Type type;
  std::string value;
  std::string extraCategory;
  bool operator==(const Sent&) const = default;
};

// GoogleTest finds this by the namespace of Sent and prints readable events on a failure instead
// of raw bytes. The type appears as its number.
std::ostream& operator<<(std::ostream& out, const Sent& s) {
  return out << "{" << static_cast<int>(s.type) << ", '" << s.value << "', '" << s.extraCategory << "'}";
}

std::vector<Sent> AsSent(const std::vector<RecordingAnalytics::TrackedEvent>& events) {
  std::vector<Sent> sent;
  for (const auto& e : events) sent.push_back({e.type, e.value, e.extraCategory});
  return sent;
}

using FinishingSteps = FinishRigTest;

// --- the time part of the score ---

enum class Finish { Win, Lose, TimeOutWon, TimeOutLost };

struct ExtraSecondsCase {
  std::string name;
  Finish finish;
  bool endless;
  int rescued;
  float played;
  // The expected value, which is zero or negative because play time takes points away.
  int extraSeconds;
};

class ExtraSeconds : public FinishRigTest, public ::testing::WithParamInterface<ExtraSecondsCase> {};

TEST_P(ExtraSeconds, OnePointOffPerWholeSecondOfAWonLevel) {
  const ExtraSecondsCase& c = GetParam();
  // The configuration has to be set before the switch, since the points are worked out on entering
  // the finishing substate.
  config->_endlessBlorins = c.endless;
  Played(c.rescued, 4, c.played, 10.0f);
  switch (c.finish) {
    case Finish::Win: holder->ChangeState(win); break;
    case Finish::Lose: holder->ChangeState(lose); break;
    case Finish::TimeOutWon:
    case Finish::TimeOutLost:
      // The time-out substate does not judge the result in these tests. It reads this flag to
      // choose between win and lose, so the flag must be set before it is entered.
      timeOut->won = c.finish == Finish::TimeOutWon;
      holder->ChangeState(timeOut);
      break;
  }
  EXPECT_EQ(session()->score.extraSeconds, c.extraSeconds);
  // 200 frames are about 6.7 seconds, longer than the three-second pause of the time-out. By then
  // a time-out has gone on to win or lose, and the second check shows that the seconds are not
  // taken off again there.
  engine.RunFrames(200);
  EXPECT_NE(current(), timeOut);
  EXPECT_EQ(session()->score.extraSeconds, c.extraSeconds) << "after the result substate";
}

// The fraction of a second is dropped: 63.7 seconds cost 63 points, exactly 63.0 also cost 63, and
// 0.9 cost none. A lost level and an endless one cost nothing, however long they were played.
INSTANTIATE_TEST_SUITE_P(
    Table, ExtraSeconds,
    ::testing::Values(ExtraSecondsCase{"WonAfter63_7s", Finish::Win, false, 4, 63.7f, -63},
                      ExtraSecondsCase{"WonAfterExactly63s", Finish::Win, false, 3, 63.0f, -63},
                      ExtraSecondsCase{"WonWithinTheFirstSecond", Finish::Win, false, 2, 0.9f, 0},
                      ExtraSecondsCase{"WonEndless", Finish::Win, true, 4, 63.7f, 0},
                      ExtraSecondsCase{"Lost", Finish::Lose, false, 1, 63.7f, 0},
                      ExtraSecondsCase{"TimeOutWon", Finish::TimeOutWon, false, 2, 150.2f, -150},
                      ExtraSecondsCase{"TimeOutWonEndless", Finish::TimeOutWon, true, 2, 150.2f, 0},
                      ExtraSecondsCase{"TimeOutLost", Finish::TimeOutLost, false, 1, 150.2f, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(FinishingSteps, ScoreTotalMayFallBelowZero) {
  session()->score.blorins = 50;
  Played(1, 2, 80.4f, 1.0f);
  holder->ChangeState(win);
  // 80.4 seconds of play cost 80 points, and 50 - 80 gives -30. The total is not held at zero.
  EXPECT_EQ(session()->score.extraSeconds, -80);
  EXPECT_EQ(session()->score.GetTotal(), -30);
}

// --- the elapsed time of the time event ---

struct ElapsedCase {
  std::string name;
  float levelTime;
  float remaining;
  // The number as the event carries it, without trailing zeros: 0 and 15, not 0.0 and 15.0.
  std::string text;
};

class ElapsedTime : public FinishRigTest, public ::testing::WithParamInterface<ElapsedCase> {};

TEST_P(ElapsedTime, LevelTimeLessTheRemainingTime) {
  const ElapsedCase& c = GetParam();
  config->_levelTime = c.levelTime;
  // The played time stays at one second in each case, so the expected text can come from the level
  // time and the remaining time alone.
  Played(0, 4, 1.0f, c.remaining);
  holder->ChangeState(lose);
  const auto sent = AsSent(Tracked());
  // Stops the test before front() is called on an empty list, which would be undefined.
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.front(), (Sent{Type::FinishLevelTime, c.text, "Light_4"}));
  EXPECT_EQ(c.text.find(','), std::string::npos);
}

// The text is the level time less the remaining time: 40 - 24.5 is 15.5, 40 - 45 is -5, and 30 -
// (-2.25) is 32.25. The result is neither clamped at zero nor at the level time. The fractions are
// exact in binary, so the text has no rounding digits.
INSTANTIATE_TEST_SUITE_P(Table, ElapsedTime,
                         ::testing::Values(ElapsedCase{"Plain", 40.0f, 24.5f, "15.5"},
                                           ElapsedCase{"NothingPlayed", 150.0f, 150.0f, "0"},
                                           // Extra time caught lowers it below the time played.
                                           ElapsedCase{"ExtraTimeCaught", 40.0f, 45.0f, "-5"},
                                           // A death penalty raises it above the time played.
                                           ElapsedCase{"DeathPenalty", 40.0f, 25.0f, "15"},
                                           // The timer stops in the frame that takes it below zero.
                                           ElapsedCase{"RunOutPastZero", 30.0f, -2.25f, "32.25"}),
                         [](const auto& info) { return info.param.name; });

// --- the end-of-play steps ---

TEST_F(FinishingSteps, EndOfPlayStepsSwitchEverythingOff) {
  auto* trapObject = engine::SceneObject::Create("Trap");
  auto* trap = trapObject->AddComponent<EndNotedTrap>();
  auto* idleTrapObject = engine::SceneObject::Create("IdleTrap");
  auto* idleTrap = idleTrapObject->AddComponent<EndNotedTrap>();
  // A trap on an inactive object is not told of the end, which the count of zero below confirms.
  idleTrapObject->SetActive(false);
  Played(4, 4, 20.0f, 20.0f);
  // Double speed is switched on and the timer, which Played paused, is set running again. Without
  // this the checks below would pass even if the ending switched nothing off.
  fastForward->TimeFaster(true);
  timer->Resume();
  holder->ChangeState(win);
  EXPECT_FALSE(timer->IsCounting());
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_FALSE(fastForward->run);
  EXPECT_EQ(trap->levelFinishedCalls, 1);
  EXPECT_EQ(idleTrap->levelFinishedCalls, 0);
  EXPECT_EQ(moments, (std::vector<std::string>{"prepared"}));
  // Double speed is asked for after the end: the finishing substates ignore it.
  current()->TimeFasterEvent(true);
  EXPECT_FALSE(fastForward->run);
}

TEST_F(FinishingSteps, DirectWinReportsAtOnceAndHandsOverThreeSecondsLater) {
  engine::LogCapture log;
  session()->numRescuedSeeds = 2;
  // Square appears twice on purpose. The report counts the entries of this list, so three shapes
  // give Light_5_3 and a repeated shape is not merged.
  session()->blorinsRescuedShapes = {Tolvan::Blorins::BlorinShape::Square, Tolvan::Blorins::BlorinShape::Sphere, Tolvan::Blorins::BlorinShape::Square};
  config->_levelTime = 40.0f;
  Played(3, 4, 15.5f, 24.5f);
  // Moves the clock on before the switch, so the wait is measured from the switch and not from the
  // start of the engine.
  engine.RunFrames(3);
  const float start = engine::Time::time();
  holder->ChangeState(win);
  // The elapsed time is 40 - 24.5 = 15.5. It goes out first under the plain index 4, and again as
  // the last event under the win key with index 5.
  EXPECT_EQ(AsSent(Tracked()), (std::vector<Sent>{{Type::FinishLevelTime, "15.5", "Light_4"},
                                                  {Type::FinishLevelWin, "", "Light_5"},
                                                  {Type::FinishLevelWinGeneric, "", ""},
                                                  {Type::FinishLevelCatchedSeeds, "", "Light_5_2"},
                                                  {Type::FinishLevelSavedBlorins, "", "Light_5_3"},
                                                  {Type::FinishLevelTime, "", "Light_5_15.5"}}));
  std::vector<std::string> lines;
  for (const auto& l : log.lines())
    for (const char* head : {"WIN: ", "SEEDS: ", "BLORINS: ", "TIME: "})
      if (l.text.rfind(head, 0) == 0) lines.push_back(l.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"WIN: Light_5", "SEEDS: Light_5_2", "BLORINS: Light_5_3", "TIME: Light_5_15.5"}));
  // The reports are out, but the result is not: the status and the win scene wait for the
  // handover.
  EXPECT_EQ(session()->levelStatus, LevelResult::Unresolved);
  EXPECT_EQ(ShownWinScene(), nullptr);

  // The loop is bounded, so a missing end event fails the test instead of hanging it. The
  // assertion also guards the read of times[1] below.
  ASSERT_TRUE([&] {
    for (int i = 0; i < 200 && moments.size() < 2; ++i) engine.Step();
    return moments.size() == 2;
  }());
  EXPECT_EQ(moments, (std::vector<std::string>{"prepared", "end won"}));
  EXPECT_NEAR(times[1] - start, 3.0f, 0.5f * kFrame);
  EXPECT_EQ(session()->levelStatus, LevelResult::Completed);
  WinScene* scene = ShownWinScene();
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->sceneObject()->activeSelf());
  EXPECT_TRUE(scene->sceneObject()->activeInHierarchy());
  engine.RunFrames(300);
  EXPECT_EQ(moments.size(), 2u) << "the win substate hands the result over once";
}

TEST_F(FinishingSteps, TimeOutWithTheFractionReachedGoesOnToTheWin) {
  config->_levelTime = 30.0f;
  Played(2, 4, 30.0f, 0.0f);
  timeOut->won = true;
  const float start = engine::Time::time();
  holder->ChangeState(timeOut);
  EXPECT_EQ(moments, (std::vector<std::string>{"prepared", "time out"}));
  // 85 frames are about 2.8 seconds, still inside the three-second pause. The loop then steps
  // frame by frame, up to 30 more, to catch the exact frame of the switch.
  engine.RunFrames(85);
  EXPECT_EQ(current(), timeOut);
  float switched = -1.0f;
  for (int i = 0; i < 30 && switched < 0.0f; ++i) {
    engine.Step();
    if (current() == win) switched = engine::Time::time();
  }
  ASSERT_GE(switched, 0.0f) << "no win after the pause";
  EXPECT_NEAR(switched - start, 3.0f, 0.5f * kFrame);
  // The pause was already spent in the time-out, so the win substate has no wait of its own left.
  // That is why the scene comes one frame later and not after another three seconds.
  EXPECT_FLOAT_EQ(win->timeToWaitIfNoBlorinOnScene, 0.0f);
  EXPECT_EQ(ShownWinScene(), nullptr);
  engine.Step();
  // Prepared appears twice because both the time-out and the win run the end-of-play steps on
  // entry. The time event is doubled below for the same reason.
  EXPECT_EQ(moments, (std::vector<std::string>{"prepared", "time out", "prepared", "end won"}));
  EXPECT_NEAR(times.back() - switched, kFrame, 0.5f * kFrame) << "the win scene one frame later";
  ASSERT_NE(ShownWinScene(), nullptr);
  EXPECT_TRUE(ShownWinScene()->sceneObject()->activeSelf());
  EXPECT_EQ(session()->levelStatus, LevelResult::Completed);
  // The saved count is 0 although Played set two rescued creatures: the report reads the session's
  // list of rescued shapes, which this test leaves empty.
  EXPECT_EQ(AsSent(Tracked()), (std::vector<Sent>{{Type::FinishLevelTime, "30", "Light_4"},
                                                  {Type::FinishLevelTime, "30", "Light_4"},
                                                  {Type::FinishLevelWin, "", "Light_5"},
                                                  {Type::FinishLevelWinGeneric, "", ""},
                                                  {Type::FinishLevelCatchedSeeds, "", "Light_5_0"},
                                                  {Type::FinishLevelSavedBlorins, "", "Light_5_0"},
                                                  {Type::FinishLevelTime, "", "Light_5_30"}}));
}

TEST_F(FinishingSteps, TimeOutShortOfTheFractionGoesOnToTheLose) {
  Played(1, 4, 150.0f, 0.0f);
  timeOut->won = false;
  holder->ChangeState(timeOut);
  // 100 frames are about 3.3 seconds, enough to pass the pause.
  engine.RunFrames(100);
  EXPECT_EQ(current(), lose);
  EXPECT_EQ(moments, (std::vector<std::string>{"prepared", "time out", "prepared", "end lost"}));
  EXPECT_FLOAT_EQ(times[3], times[2]) << "the lost result is handed over in the frame of the switch";
  EXPECT_EQ(session()->levelStatus, LevelResult::Failed);
  EXPECT_EQ(ShownWinScene(), nullptr);
  EXPECT_EQ(AsSent(Tracked()), (std::vector<Sent>{{Type::FinishLevelTime, "150", "Light_4"},
                                                  {Type::FinishLevelTime, "150", "Light_4"},
                                                  {Type::FinishLevelLose, "", "Light_4"},
                                                  {Type::FinishLevelLoseGeneric, "", ""}}));
}

TEST_F(FinishingSteps, DirectLossHandsOverAtTheEndOfItsFrame) {
  config->_levelTime = 40.0f;
  Played(0, 4, 12.0f, 28.0f);
  // The switch is made from inside a running frame. This separates what entering the lose substate
  // does immediately from what is left to the end of that frame.
  auto* trigger = engine::SceneObject::Create("Trigger")->AddComponent<InFrame>();
  // Both flags start as true, so the test also fails if the action never runs.
  bool musicDuringUpdate = true;
  bool endedDuringUpdate = true;
  trigger->action = [&] {
    holder->ChangeState(lose);
    EXPECT_EQ(AsSent(Tracked()), (std::vector<Sent>{{Type::FinishLevelTime, "12", "Light_4"},
                                                    {Type::FinishLevelLose, "", "Light_4"},
                                                    {Type::FinishLevelLoseGeneric, "", ""}}));
    musicDuringUpdate = audio->musicClip() == loseSfx;
    // Prepared is the first moment, so more than one means the lost result went out too early.
    endedDuringUpdate = moments.size() > 1;
  };
  engine.Step();
  EXPECT_FALSE(musicDuringUpdate);
  EXPECT_FALSE(endedDuringUpdate);
  EXPECT_EQ(moments, (std::vector<std::string>{"prepared", "end lost"}));
  // Equal times show that the handover falls in the same frame as the switch, without the wait of
  // a direct win.
  EXPECT_FLOAT_EQ(times[1], times[0]);
  EXPECT_EQ(session()->levelStatus, LevelResult::Failed);
  EXPECT_EQ(audio->musicClip(), loseSfx);
  EXPECT_TRUE(audio->musicPlaying()->loop);
  engine.RunFrames(60);
  EXPECT_EQ(moments.size(), 2u);
}

// The world supplies the win scene, so without one no scene appears. The six win events, the end
// event and the completed status must still come, or the level would never finish.
TEST_F(FinishingSteps, WithoutAWorldTheEndStillRunsAndIsHandedOver) {
  session()->world = nullptr;
  Played(4, 4, 10.0f, 30.0f);
  holder->ChangeState(win);
  engine.RunFrames(100);
  EXPECT_EQ(moments, (std::vector<std::string>{"prepared", "end won"}));
  EXPECT_EQ(ShownWinScene(), nullptr);
  EXPECT_EQ(Tracked().size(), 6u);
  EXPECT_EQ(session()->levelStatus, LevelResult::Completed);
}

// --- reports after play ---

struct AfterPlayCase {
  std::string name;
  Finish finish;
};

class ReportsAfterPlay : public FinishRigTest, public ::testing::WithParamInterface<AfterPlayCase> {};

TEST_P(ReportsAfterPlay, ChangeNoCountScoreOrSubstate) {
  Played(2, 4, 20.0f, 20.0f);
  playing->_numDeadBlorins = 1;
  playing->blorinsInGame = 1;
  session()->score.blorins = 100;
  session()->numRescuedSeeds = 1;
  GameSubstate* finishing = nullptr;
  // The default branch serves both time-out results and sets the flag from the case.
  switch (GetParam().finish) {
    case Finish::Win: finishing = win; break;
    case Finish::Lose: finishing = lose; break;
    default:
      timeOut->won = GetParam().finish == Finish::TimeOutWon;
      finishing = timeOut;
      break;
  }
  holder->ChangeState(finishing);
  // Copied after the switch, because entering the substate may itself change the score. What is
  // tested is that later reports add nothing to it.
  const Score before = session()->score;
  const size_t momentsBefore = moments.size();
  // The handlers are given null objects, so a finishing substate must ignore these reports without
  // touching what they refer to.
  finishing->BlorinOnPreExitEvent(nullptr);
  finishing->BlorinRescuedEvent(nullptr);
  finishing->BlorinDeadEvent(nullptr);
  finishing->VirusSpawnedEvent(nullptr);
  finishing->VirusDeadEvent(nullptr);
  finishing->SeedRescuedEvent();
  // A late loss must not replace the substate that is already finishing the level.
  finishing->LoseGameEvent(true);
  finishing->TimeFasterEvent(true);
  EXPECT_EQ(current(), finishing);
  EXPECT_EQ(moments.size(), momentsBefore);
  EXPECT_EQ(playing->_numRescuedBlorins, 2);
  EXPECT_EQ(playing->_numDeadBlorins, 1);
  EXPECT_EQ(playing->blorinsInGame, 1);
  EXPECT_EQ(session()->score.blorins, before.blorins);
  EXPECT_EQ(session()->score.seeds, before.seeds);
  EXPECT_EQ(session()->score.killedViruses, before.killedViruses);
  EXPECT_EQ(session()->score.perfect, before.perfect);
  EXPECT_EQ(session()->numRescuedSeeds, 1);
  EXPECT_EQ(session()->numKilledViruses, 0);
  EXPECT_FALSE(fastForward->run);
}

INSTANTIATE_TEST_SUITE_P(Table, ReportsAfterPlay,
                         ::testing::Values(AfterPlayCase{"Win", Finish::Win}, AfterPlayCase{"Lose", Finish::Lose},
                                           AfterPlayCase{"TimeOut", Finish::TimeOutLost}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace finishtest
