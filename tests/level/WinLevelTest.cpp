#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/level/FinishLevel.h"
#include "cameras/CameraInterpolator.h"
#include "cameras/CameraConfig.h"
#include "cameras/LevelCamera.h"
#include "creatures/PathFinder.h"
#include "creatures/WayPoint.h"
#include "genome/BlorinFX.h"
#include "level/LevelSpace.h"
#include "level/TubeExit.h"

namespace finishtest {
namespace {

using Type = AnalyticsEventType;

class WinLevel : public FinishLevelTest {
 protected:
  static bool WalksIntoExit(BlorinInGame* blorin) {
    PathFinder* path = blorin->pathFinder();
    const WayPoint* target = path ? path->_targetWayPoint.get() : nullptr;
    return target && target->_type == WayPoint::Type::Exit;
  }
};

TEST_F(WinLevel, LastCreatureWalkingInGetsTheCinematicAndTheResultFiveSecondsLater) {
  engine::LogCapture log;
  Load("TestLevel");
  engine::AudioClip* winSfx = static_cast<engine::AudioClip*>(engine::AssetDatabase::Get().Add("sfx/finish_win.json", engine::AudioClip::Tone("", 440.0f, 10.0f)));
  Playing()->gameState()->_winSfx = winSfx;
  ASSERT_TRUE(RunUntilSubstate("WinGameSubstate", 60.0f));
  const float decided = engine::Time::time();

  // The last creature was counted while it still walks to the exit.
  ASSERT_EQ(spawned.size(), 4u);
  BlorinInGame* last = spawned.back();
  EXPECT_TRUE(WalksIntoExit(last));
  EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 4, 0}));

  // Everything reported at once, the time event first in its 0-based form.
  const Timer* timer = LevelTimer();
  const std::vector<Tracked> sent = FinishEvents();
  ASSERT_EQ(sent.size(), 6u);
  const std::vector<Type> types = {Type::FinishLevelTime,          Type::FinishLevelWin,
                                   Type::FinishLevelWinGeneric,    Type::FinishLevelCatchedSeeds,
                                   Type::FinishLevelSavedBlorins, Type::FinishLevelTime};
  for (size_t i = 0; i < types.size(); ++i) EXPECT_EQ(sent[i].type, types[i]) << i;
  EXPECT_NEAR(std::stof(sent[0].value), 40.0f - timer->time, 1e-4f);
  EXPECT_EQ(sent[0].extraCategory, "Move_2");
  EXPECT_EQ(sent[1].extraCategory, "Move_3");
  EXPECT_EQ(sent[2].extraCategory, "");
  EXPECT_EQ(sent[3].extraCategory, "Move_3_0");
  EXPECT_EQ(sent[4].extraCategory, "Move_3_4");
  const std::string timeText = sent[5].extraCategory;
  ASSERT_EQ(timeText.rfind("Move_3_", 0), 0u);
  EXPECT_NEAR(std::stof(timeText.substr(7)), timer->timeAccumulator, 1e-4f);
  for (size_t i = 1; i < sent.size(); ++i) EXPECT_EQ(sent[i].value, "") << i;
  EXPECT_TRUE(log.Contains("WIN: Move_3"));
  EXPECT_TRUE(log.Contains("SEEDS: Move_3_0"));
  EXPECT_TRUE(log.Contains("BLORINS: Move_3_4"));
  EXPECT_TRUE(log.Contains("TIME: " + timeText));

  // The score's time part and the paused timer.
  EXPECT_EQ(Session()->score.extraSeconds, -static_cast<int>(std::floor(timer->timeAccumulator)));
  EXPECT_FALSE(timer->IsCounting());
  EXPECT_EQ(Session()->levelStatus, LevelResult::Unresolved);

  // The cinematic: the win effect at once, the camera to the exit's win shot, the win song once
  // the creature went into the pipe. Every other sound so far is a creature's voice.
  EXPECT_TRUE(Audio()->IsPlayingSfx(winSfx));
  int voices = 0;
  for (BlorinInGame* blorin : spawned)
    if (auto* fx = dynamic_cast<Tolvan::Blorins::BlorinFX*>(blorin->characterFX()))
      voices += static_cast<int>(fx->voicesPlayed().size());
  EXPECT_EQ(Audio()->sfxPlayed() - voices, 1);
  LevelCamera* camera = BlorinsLevel::Get()->cameraConfig()->levelCamera();
  ASSERT_NE(camera->cameraInterpolator.get(), nullptr);
  TubeExit* exit = BlorinsLevel::Get()->levelSpace()->sceneObject()->GetComponentInChildren<TubeExit>(true);
  EXPECT_EQ(camera->cameraInterpolator->targetValue().get(), exit->winCamera.get());

  ASSERT_TRUE(RunSecondsUntil([last] { return !last->sceneObject()->activeSelf(); }, 10.0f)) << "the creature never went in";
  EXPECT_EQ(Audio()->musicClip(), winSong);
  EXPECT_TRUE(Audio()->musicPlaying()->loop);

  // Its own report on reaching the exit came after play and changed nothing.
  EXPECT_EQ(All("rescued").size(), 4u);
  EXPECT_EQ(Playing()->_numRescuedBlorins, 4);
  EXPECT_EQ(Session()->score.blorins, 200);

  EXPECT_EQ(Win()->sceneObject()->GetComponentInChildren<WinScene>(true), nullptr) << "the win scene comes with the result";
  ASSERT_TRUE(RunUntilEnd(10.0f));
  EXPECT_NEAR(All("end won").front()->time - decided, 5.0f, 0.5f * kFrame);
  EXPECT_EQ(NamesFrom("prepared"), (std::vector<std::string>{"prepared", "end won"}));
  EXPECT_EQ(Session()->levelStatus, LevelResult::Completed);
  WinScene* scene = Win()->sceneObject()->GetComponentInChildren<WinScene>(true);
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->sceneObject()->activeSelf());
  EXPECT_FALSE(camera->sceneObject()->activeSelf());
  EXPECT_FALSE(BlorinsLevel::Get()->levelSpace()->sceneObject()->activeSelf());
  RunSecondsUntil([] { return false; }, 5.0f);
  EXPECT_EQ(All("end").size(), 1u);
}

TEST_F(WinLevel, LastReportADeathGivesTheResultThreeSecondsLater) {
  Load("TestLevel");
  ASSERT_TRUE(RunSecondsUntil([this] { return spawned.size() == 4; }, 30.0f));
  // The last creature stays at the start, so the last report of the level is its death.
  BlorinInGame* held = spawned.back();
  ASSERT_TRUE(RunSecondsUntil([held] { return IsIn<Walking>(held); }, 5.0f));
  held->states()->doIdle();
  ASSERT_TRUE(RunSecondsUntil([this] { return All("rescued").size() >= 3; }, 30.0f));
  ASSERT_EQ(CurrentSubstate(), "PlayingSubstate");
  ASSERT_TRUE(IsIn<Idling>(held));
  ASSERT_FALSE(WalksIntoExit(held));
  Kill(held);
  ASSERT_EQ(CurrentSubstate(), "WinGameSubstate");
  const float decided = engine::Time::time();
  EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 3, 1}));
  EXPECT_EQ(FinishEvents()[4].extraCategory, "Move_3_3");
  engine_.RunFrames(60);
  EXPECT_NE(Audio()->musicClip(), winSong) << "no cinematic, no win song before the result";
  ASSERT_TRUE(RunUntilEnd(10.0f));
  EXPECT_NEAR(All("end won").front()->time - decided, 3.0f, 0.5f * kFrame);
  EXPECT_EQ(Session()->levelStatus, LevelResult::Completed);
  EXPECT_EQ(Audio()->musicClip(), winSong) << "the win scene brings the win song";
}

}  // namespace
}  // namespace finishtest
