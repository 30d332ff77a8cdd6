/*
 * Brings a level to a loss with none, one or several creatures in play, then checks the roster,
 * the end events and whether the camera goes to a creature. Each test loads the scene through the
 * fixture first, because that sets the camera pointers the shot checks read. It then adjusts the
 * share of rescues needed where the case calls for it, triggers the loss from inside a frame and
 * steps on until the remaining creatures take the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/level/FinishLevel.h"
#include "tests/level/InFrame.h"
#include "cameras/CameraConfig.h"
#include "cameras/LevelCamera.h"
#include "cameras/RailCamera.h"
#include "engine/math/VectorMath.h"
#include "framework/core/PositionInterpolator.h"

namespace finishtest {
namespace {

using Type = AnalyticsEventType;

class LoseLevel : public FinishLevelTest {
 protected:
  void LoadWithLoseMusic(const std::string& scene) {
    Load(scene);
    loseSfx = static_cast<engine::AudioClip*>(engine::AssetDatabase::Get().Add("sfx/finish_lose.json", engine::AudioClip::Tone("", 440.0f, 10.0f)));
    // The game state gets this very clip, so a test can recognise the lose music by comparing
    // pointers.
    Playing()->gameState()->_loseSfx = loseSfx;
    camera = BlorinsLevel::Get()->cameraConfig()->levelCamera();
    rail = camera->railCamera();
  }

  // Lets the level run until `count` creatures are out and walking.
  bool RunUntilWalking(size_t count) {
    // Only the newest of the creatures is checked for walking, and count must be at least 1
    // because it is used as count - 1.
    return RunSecondsUntil([this, count] { return spawned.size() >= count && IsIn<Walking>(spawned[count - 1]); }, 30.0f);
  }

  // Runs the action inside the next frame's updates and steps that frame.
  void InNextFrame(std::function<void()> action) {
    auto* trigger = engine::SceneObject::Create("Trigger")->AddComponent<InFrame>();
    trigger->action = std::move(action);
    // The step runs before the return, so the caller can check the outcome on its next line, and
    // the action may use the caller's locals.
    engine_.Step();
    engine::Object::Destroy(trigger->sceneObject());
  }

  Tolvan::PositionInterpolator* LoseTween() {
    return rail ? rail->sceneObject()->GetComponent<Tolvan::PositionInterpolator>() : nullptr;
  }
  // True only while the tween is moving, with the rail camera switched off. A null rail also gives
  // false, so load the scene before relying on a negative answer.
  bool LoseShotStarted() {
    Tolvan::PositionInterpolator* tween = LoseTween();
    return rail && !rail->enabled() && tween && tween->interpolating();
  }

  engine::AudioClip* loseSfx = nullptr;
  LevelCamera* camera = nullptr;
  RailCamera* rail = nullptr;
};

TEST_F(LoseLevel, NobodyInPlayLetsOneOutAndTheCameraFollowsIt) {
  LoadWithLoseMusic("TestLevel");
  // Three creatures die as they come out; the third death leaves the fraction out of reach.
  for (size_t k = 1; k <= 3; ++k) {
    // Dead creatures keep their place in spawned, so round 2 waits for two entries and kills index
    // 1.
    ASSERT_TRUE(RunUntilWalking(k));
    InNextFrame([this, k] { Kill(spawned[k - 1]); });
  }
  ASSERT_EQ(CurrentSubstate(), "LoseGameSubstate");
  // The spawn between the two end events is the fourth creature, released by the loss itself as
  // nobody was left in play.
  EXPECT_EQ(NamesFrom("prepared"), (std::vector<std::string>{"prepared", "spawned", "end lost"}));
  EXPECT_FLOAT_EQ(All("end lost").front()->time, All("prepared").front()->time) << "the hand-off in the frame of the loss";
  EXPECT_EQ(Session()->levelStatus, LevelResult::Failed);
  EXPECT_EQ(Session()->score.extraSeconds, 0);
  EXPECT_EQ(Audio()->musicClip(), loseSfx);
  std::vector<Type> types;
  for (const Tracked& e : FinishEvents()) types.push_back(e.type);
  EXPECT_EQ(types, (std::vector<Type>{Type::FinishLevelTime, Type::FinishLevelLose, Type::FinishLevelLoseGeneric}));
  EXPECT_EQ(FinishEvents()[1].extraCategory, "Move_2");

  // The creature let out of the tube loses on screen, and the camera goes to it.
  ASSERT_EQ(spawned.size(), 4u);
  BlorinInGame* shown = spawned.back();
  // The counts are unspawned, in play, rescued and dead: three of the four died and the last has
  // just come out.
  EXPECT_EQ(Counts(), (std::vector<int>{0, 1, 0, 3}));
  // The shot waits until the creature has taken the end, not merely until the level is lost.
  EXPECT_FALSE(LoseShotStarted());
  ASSERT_TRUE(RunSecondsUntil([shown] { return IsIn<GameFinished>(shown); }, 10.0f));
  EXPECT_FALSE(static_cast<GameFinished*>(shown->states()->currentState.get())->win);
  engine_.Step();
  ASSERT_TRUE(LoseShotStarted());
  Tolvan::PositionInterpolator* tween = LoseTween();
  // The tween sits on the rail camera's object, so its forward is the view direction. Going back
  // along it from the creature by the configured distance, then adding the offset, gives the
  // camera's goal.
  const engine::Vector3 expected = shown->transform()->position() -
                                   tween->transform()->forward() * camera->loseConfig.distToTargetWhenLose +
                                   camera->loseConfig.targetOffsetWhenLose;
  EXPECT_LT(engine::Magnitude(tween->targetValue() - expected), 1e-3f);
  EXPECT_EQ(All("end").size(), 1u);
}

TEST_F(LoseLevel, SeveralInPlayAllLoseAndTheCameraStays) {
  LoadWithLoseMusic("TestLevel");
  // At 1.0 all four must be rescued, so the first death already loses the level.
  Config()->_minimumBlorinsRescuedToWin = 1.0f;
  ASSERT_TRUE(RunUntilWalking(3));
  InNextFrame([this] { Kill(spawned[0]); });
  ASSERT_EQ(CurrentSubstate(), "LoseGameSubstate");
  EXPECT_EQ(NamesFrom("prepared"), (std::vector<std::string>{"prepared", "end lost"}));
  EXPECT_EQ(Counts(), (std::vector<int>{1, 2, 0, 1})) << "nobody is let out while creatures are in play";
  const std::vector<BlorinInGame*> inPlay = InState(BlorinInGameState::Spawned);
  ASSERT_TRUE(RunSecondsUntil([&] {
    for (BlorinInGame* b : inPlay)
      if (!IsIn<GameFinished>(b)) return false;
    return true;
  }, 5.0f));
  // The condition is never true, so this simply runs the full two seconds.
  RunSecondsUntil([] { return false; }, 2.0f);
  EXPECT_FALSE(LoseShotStarted());
  // A tween that had already ended would also read as no shot, so the rail camera is checked
  // separately.
  EXPECT_TRUE(rail->enabled());
  EXPECT_TRUE(camera->sceneObject()->activeSelf());
  EXPECT_EQ(spawned.size(), 3u);
}

TEST_F(LoseLevel, OneInPlayIsTheCameraSubject) {
  LoadWithLoseMusic("TestLevel");
  Config()->_minimumBlorinsRescuedToWin = 1.0f;
  ASSERT_TRUE(RunUntilWalking(2));
  InNextFrame([this] { Kill(spawned[0]); });
  ASSERT_EQ(CurrentSubstate(), "LoseGameSubstate");
  BlorinInGame* last = spawned[1];
  ASSERT_TRUE(RunSecondsUntil([last] { return IsIn<GameFinished>(last); }, 5.0f));
  engine_.Step();
  EXPECT_TRUE(LoseShotStarted());
  // With a survivor in play, nobody else is released although two creatures are still waiting.
  EXPECT_EQ(spawned.size(), 2u);
}

TEST_F(LoseLevel, LevelWithoutStartTubesIsLostWithNobodyShown) {
  LoadWithLoseMusic("TestLevel");
  ASSERT_TRUE(RunUntilPlaying());
  // The tubes must go before the loss, which would otherwise let a creature out to be shown.
  Playing()->startTubes.clear();
  // Rescuing all four gives a share of 1.0, so 2.0 cannot be reached.
  Config()->_minimumBlorinsRescuedToWin = 2.0f;
  InNextFrame([] { Playing()->LoseGameEvent(false); });
  ASSERT_EQ(CurrentSubstate(), "LoseGameSubstate");
  EXPECT_EQ(NamesFrom("prepared"), (std::vector<std::string>{"prepared", "end lost"}));
  EXPECT_EQ(Counts(), (std::vector<int>{4, 0, 0, 0}));
  EXPECT_EQ(Session()->levelStatus, LevelResult::Failed);
  RunSecondsUntil([] { return false; }, 2.0f);
  EXPECT_FALSE(LoseShotStarted());
}

TEST_F(LoseLevel, CreatureDyingAtTheEndEndsItsWaitOnceItIsGone) {
  LoadWithLoseMusic("TestLevel");
  Config()->_minimumBlorinsRescuedToWin = 1.0f;
  ASSERT_TRUE(RunUntilWalking(2));
  BlorinInGame* dying = spawned[0];
  DyingConfig slow;
  // One second of fading keeps this creature dying well past the next frame, in which the other
  // one bursts.
  slow.timeToShadeOut = 1.0f;
  dying->states()->currentState->die(slow);
  ASSERT_TRUE(IsIn<Dying>(dying));
  // The other one bursts first: its report ends the level while the first still dies.
  InNextFrame([this] { Kill(spawned[1]); });
  ASSERT_EQ(CurrentSubstate(), "LoseGameSubstate");
  ASSERT_EQ(InState(BlorinInGameState::Spawned), (std::vector<BlorinInGame*>{dying}));
  // The test starts a wait of its own to have a handle that shows when it finishes.
  engine::RoutineHandle wait = Lose()->StartRoutine(Lose()->CoMakeCharacterWinLose(engine::Ref<Character>(dying), false));
  ASSERT_TRUE(wait.valid());
  engine_.RunFrames(5);
  EXPECT_FALSE(wait.done()) << "a dying creature does not take the end";
  ASSERT_TRUE(RunSecondsUntil([dying] { return !dying->sceneObject()->activeSelf(); }, 5.0f));
  engine_.RunFrames(2);
  EXPECT_TRUE(wait.done()) << "the wait outlived the creature";
  EXPECT_FALSE(IsIn<GameFinished>(dying));
  EXPECT_EQ(All("dead").size(), 1u) << "its late death report changed nothing";
  // The creature that faded out still counts as in play, since its death came after the end; only
  // the burst one is counted dead.
  EXPECT_EQ(Counts(), (std::vector<int>{2, 1, 0, 1}));

  // Brought back later, the creature that was gone is no camera subject any more.
  dying->sceneObject()->SetActive(true);
  // A wait still running would now see the creature finished and start the shot.
  dying->states()->doGameFinished(false);
  engine_.RunFrames(3);
  EXPECT_FALSE(LoseShotStarted());
}

TEST_F(LoseLevel, StunnedCreatureTakesTheEndOnlyOnceItsStateAcceptsIt) {
  LoadWithLoseMusic("TestLevel");
  ASSERT_TRUE(RunUntilWalking(1));
  BlorinInGame* stunned = spawned[0];
  Config()->_minimumBlorinsRescuedToWin = 2.0f;
  // Stun and loss share one frame, so the loss finds the creature already stunned.
  InNextFrame([stunned] {
    stunned->states()->doStunned(1.0f);
    static_cast<Stunned*>(stunned->states()->stunned.get())->timeStunned = 1.0f;
    Playing()->LoseGameEvent(false);
  });
  ASSERT_EQ(CurrentSubstate(), "LoseGameSubstate");
  ASSERT_TRUE(IsIn<Stunned>(stunned));
  std::vector<std::string> road;
  float finished = -1.0f;
  for (int i = 0; i < 150 && finished < 0.0f; ++i) {
    // The state is read before the step, so the last entry is the one from which the creature took
    // the end.
    const std::string state = stunned->states()->currentState->GetType().shortName;
    if (road.empty() || road.back() != state) road.push_back(state);
    engine_.Step();
    if (IsIn<GameFinished>(stunned)) finished = engine::Time::time();
  }
  ASSERT_GE(finished, 0.0f) << ::testing::PrintToString(road);
  EXPECT_EQ(road.front(), "Stunned");
  EXPECT_NE(road.back(), "Stunned") << "the end was taken while stunned";
  EXPECT_GE(finished - All("prepared").front()->time, 1.0f);
  EXPECT_FALSE(stunned->floorDetector()->enabled());
}

}  // namespace
}  // namespace finishtest
