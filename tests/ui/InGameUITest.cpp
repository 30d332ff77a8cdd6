/*
 * Builds a small level scene in code and checks how the in-level UI answers the level's events:
 * handing out controls, result screens, end buttons, pausing and the time taken off for a death.
 * The fixture's constructor sets up the world's assets, a kept session and fader, then the UI and
 * after it the level, so a test body starts with the level already loaded. Tests raise the static
 * level events or call the level, then read the outcome from the UI objects, the session, the
 * root's trace lines in the log or the active scene's name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "tests/support/LevelRig.h"
#include "engine/core/Core.h"
#include "engine/data/AssetDatabase.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Localize.h"
#include "framework/core/DontDestroy.h"
#include "framework/core/TimeScaler.h"
#include "framework/core/Timer.h"
#include "level/BlorinsLevel.h"
#include "level/GameSessionSinglePlayer.h"
#include "level/GameState.h"
#include "level/GameSubstates.h"
#include "level/LevelCommon.h"
#include "level/LevelConfig.h"
#include "level/LevelSpace.h"
#include "level/PlayingSubstate.h"
#include "progress/World.h"
#include "progress/WorldServer.h"
#include "scenes/SceneFader.h"
#include "traps/base/Trap.h"
#include "traps/controls/LevelControls.h"
#include "ui/LoseUI.h"
#include "ui/SP_UI_InGame.h"
#include "ui/SP_UI_SceneManager.h"
#include "ui/SP_UI_Score.h"
#include "ui/TimerUI.h"

namespace {

using namespace Tolvan::Blorins::BlorinsWorld;
using namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI;

// Adds nothing to its base. It gives the rig a substate to hold, while the tests raise the level's
// events by hand.
class PlainSubstate : public GameSubstate {
  ENGINE_TYPE(PlainSubstate, GameSubstate)
};

// A level scene as its data lays it out: the UI root with its parts first, then the level object
// with five traps on five controls, a level timer and the session and fader kept from the first
// scene. The levels of the world are scenes of their own.
class InGameUITest : public ::testing::Test {
 protected:
  // The engine and the log capture are members, so both exist before this body runs, and trace
  // lines written while the scene is built can be checked later.
  InGameUITest() {
    for (const char* name : {"Level_A", "Level_B", "Level_C", "Menu"})
      engine::SceneManager::RegisterScene(name, [name](engine::Scene&, std::string&) {
        // One named object is enough content, since the tests identify a loaded scene by its name.
        engine::SceneObject::Create(std::string(name) + " root");
        return true;
      });
    auto world = std::make_unique<World>();
    world->worldID = World::WorldID::Move;
    // The position in this list is the session's levelIdx: 0 is Level_A, 2 is Level_C, the last
    // level.
    world->levels = {"Level_A", "Level_B", "Level_C"};
    // Add takes over the moved pointer, so the address it returns is the one to keep; the local
    // unique_ptr is empty afterwards.
    auto* base = static_cast<World*>(engine::AssetDatabase::Get().Add("worlds/Move.json", std::move(world)));
    auto server = std::make_unique<WorldServer>();
    server->worldBase = base;
    world_ = static_cast<WorldServer*>(engine::AssetDatabase::Get().Add("worlds/MoveServer.json", std::move(server)));

    auto* kept = engine::SceneObject::Create("Kept");
    // The fader is still stepped and queried while the scene is being replaced, so its object has
    // to outlive the change.
    kept->AddComponent<::Tolvan::DontDestroy>();
    session_ = kept->AddComponent<GameSessionSinglePlayer>();
    session_->_menuScenePath._path = "Menu";
    session_->world = world_;
    // Starts on the middle level, which has both a previous and a next one.
    session_->levelIdx = 1;
    fader_ = kept->AddComponent<SceneFader>();

    // The UI comes first because the root must already be listening when the level reports that it
    // has loaded. With the order reversed it would miss that event, and the controls would not be
    // handed out.
    BuildUI();
    BuildLevel();
  }

  // Also called a second time by ADestroyedRootIsNeverCalled, where it overwrites the pointers to
  // the destroyed UI.
  void BuildUI() {
    auto* rootObject = engine::SceneObject::Create("UI");
    ui_ = rootObject->AddComponent<SP_UI_InGame>();
    // The tests count these trace lines to learn which handlers ran; without them RootCalls()
    // would stay at zero.
    ui_->trace = true;
    auto* managerObject = engine::SceneObject::Create("SceneManager", rootObject->transform());
    sceneManager_ = managerObject->AddComponent<SP_UI_SceneManager>();
    auto* sets = engine::AssetDatabase::Get().Load<engine::RuntimeAnimatorController>("controllers/end_buttons.json");
    // Loops over the addresses of the manager's three fields, so the assignment in the body fills
    // the fields themselves. All three animators share one controller.
    for (auto* set : {&sceneManager_->youWinButtons, &sceneManager_->youLoseButtons, &sceneManager_->lastLevelButtons}) {
      *set = engine::SceneObject::Create("Set", managerObject->transform())->AddComponent<engine::Animator>();
      (*set)->SetController(sets);
    }
    youWin_ = engine::SceneObject::Create("YouWin", rootObject->transform())->AddComponent<SP_UI_Score>();
    youLose_ = engine::SceneObject::Create("YouLose", rootObject->transform())->AddComponent<LoseUI>();
    auto* levelText = engine::SceneObject::Create("LevelTxt", youLose_->transform());
    youLose_->levelTxt = levelText->AddComponent<engine::Text>();
    // Sits on the same object as the text because the LevelEnd test looks it up through levelTxt.
    levelText->AddComponent<engine::LocalizationParams>();
    timer_ = engine::SceneObject::Create("Timer", rootObject->transform())->AddComponent<TimerUI>();
  }

  void BuildLevel() {
    testsupport::LevelRigOptions options;
    options.levelTimer = true;
    options.content = [](testsupport::LevelRig& rig) {
      // Five controls for four players, so that one is left over.
      for (int id = 0; id < 5; ++id) {
        auto* trap = engine::SceneObject::Create("Trap " + std::to_string(id), rig.content->transform())->AddComponent<Trap>();
        trap->_controlId = id;
        trap->_controlType = WidgetType::Tap;
      }
    };
    options.substates = [](testsupport::LevelRig& rig) {
      // The starting time from which the DeathPenalty cases are worked out.
      rig.timer->time = 100.0f;
      rig.AddSubstate<PlainSubstate>("Intro");
    };
    // The rig is a local; the fixture keeps just the pointers copied out below.
    const testsupport::LevelRig rig(options);
    config_ = rig.config;
    controls_ = rig.controls;
    levelTimer_ = rig.timer;
    level_ = rig.hub;
  }

  // Steps frames until the running scene change has ended.
  void FinishSceneChange() {
    // The limit of 600 frames turns a change that never ends into a failed check instead of a
    // hang. With no change running the loop is skipped and the check passes, so callers also
    // verify the active scene.
    for (int frames = 0; fader_->isChangingScene() && frames < 600; ++frames) engine_.Step();
    EXPECT_FALSE(fader_->isChangingScene());
  }

  static std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->name(); }
  bool WinShown() const { return SP_UI_SceneManager::IsShown(sceneManager_->youWinButtons.get()); }
  bool LoseShown() const { return SP_UI_SceneManager::IsShown(sceneManager_->youLoseButtons.get()); }
  bool LastShown() const { return SP_UI_SceneManager::IsShown(sceneManager_->lastLevelButtons.get()); }

  // Trace lines of the UI root.
  int RootCalls() const { return log_.Count("[SP_UI_InGame::"); }

  engine::Engine engine_;
  engine::LogCapture log_;
  WorldServer* world_ = nullptr;
  GameSession* session_ = nullptr;
  SceneFader* fader_ = nullptr;
  SP_UI_InGame* ui_ = nullptr;
  SP_UI_SceneManager* sceneManager_ = nullptr;
  SP_UI_Score* youWin_ = nullptr;
  LoseUI* youLose_ = nullptr;
  TimerUI* timer_ = nullptr;
  LevelConfig* config_ = nullptr;
  LevelControls* controls_ = nullptr;
  Timer* levelTimer_ = nullptr;
  BlorinsLevel* level_ = nullptr;
};

TEST_F(InGameUITest, TheLoadedLevelHandsOneControlToEachOfFourPlayers) {
  EXPECT_TRUE(log_.Contains("[SP_UI_InGame::OnLevelLoaded]"));
  ASSERT_EQ(ui_->deviceConnections.size(), 4u);
  for (int player = 0; player < 4; ++player) {
    const DeviceConnection& connection = ui_->deviceConnections[static_cast<size_t>(player)];
    EXPECT_EQ(connection.playerIndex, player);
    ASSERT_EQ(connection.roles.size(), 1u);
    EXPECT_EQ(connection.roles[0].controlIndex, player);
    EXPECT_EQ(connection.roles[0].widgetType, WidgetType::Tap);
  }
  // The fifth control gets no player.
  EXPECT_EQ(controls_->playerControls.size(), 5u);
}

TEST_F(InGameUITest, TheLoadedLevelShowsNoResultYet) {
  EXPECT_TRUE(sceneManager_->sceneObject()->activeSelf());
  EXPECT_FALSE(youWin_->sceneObject()->activeSelf());
  EXPECT_FALSE(youLose_->sceneObject()->activeSelf());
  EXPECT_FALSE(WinShown() || LoseShown() || LastShown());
}

// One ending and the button set it should open. levelIdx counts from 0 in a world of three levels,
// and exactly one of the three button flags is true in each row.
struct EndCase {
  const char* name;
  std::int32_t levelIdx;
  bool won;
  bool winButtons, loseButtons, lastButtons;
};

class LevelEnd : public InGameUITest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(LevelEnd, OpensTheResultScreenOfTheOutcome) {
  // Set before the level finishes, because the result screens are opened within that call; the
  // checks follow without a frame in between.
  session_->levelIdx = GetParam().levelIdx;
  level_->LevelFinished(GetParam().won);
  EXPECT_EQ(youWin_->sceneObject()->activeSelf(), GetParam().won);
  EXPECT_EQ(youLose_->sceneObject()->activeSelf(), !GetParam().won);
  EXPECT_EQ(WinShown(), GetParam().winButtons);
  EXPECT_EQ(LoseShown(), GetParam().loseButtons);
  EXPECT_EQ(LastShown(), GetParam().lastButtons);
  if (!GetParam().won) {
    // The text counts levels from 1: losing at levelIdx 1 gives "2".
    EXPECT_EQ(youLose_->levelTxt->GetComponent<engine::LocalizationParams>()->GetParameterValue("num_level"),
              std::to_string(GetParam().levelIdx + 1));
  }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, LevelEnd,
                         ::testing::Values(EndCase{"Won", 0, true, true, false, false},
                                           EndCase{"WonTheLastLevel", 2, true, false, false, true},
                                           EndCase{"Lost", 1, false, false, true, false},
                                           EndCase{"LostTheLastLevel", 2, false, false, true, false}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

// The score in the test adds up to 200 + 20 + 100 + 0 - 40 = 280. A previous best of 279 makes it
// a new best, while an equal 280 does not.
struct BestCase {
  const char* name;
  std::int32_t prevBest;
  bool newBest;
};

class WinScreen : public InGameUITest, public ::testing::WithParamInterface<BestCase> {};

TEST_P(WinScreen, TakesTheSessionScoreAndMarksANewBest) {
  // Score and previous best go in before the finish, as the win screen takes them from the
  // session.
  session_->score = Score{200, 20, 100, 0, -40};
  session_->prevLevelBestScore = GetParam().prevBest;
  level_->LevelFinished(true);
  // The count-up of the five parts with their pauses takes about 16 seconds.
  engine_.RunFrames(30 * 20);
  EXPECT_EQ(youWin_->totalScore, 280);
  EXPECT_EQ(youWin_->scoreToSum, 0);
  EXPECT_EQ(youWin_->newBestScoreIsThis, GetParam().newBest);
}

INSTANTIATE_TEST_SUITE_P(Bests, WinScreen,
                         ::testing::Values(BestCase{"NoneBefore", 0, true}, BestCase{"Equal", 280, false},
                                           BestCase{"OneBelow", 279, true}, BestCase{"Above", 500, false}),
                         [](const ::testing::TestParamInfo<BestCase>& info) { return info.param.name; });

// A step from levelIdx by indexToAdd: -1 is previous, 0 retry, 1 next. Retry keeps index 1, loads
// Level_B and sets preventTraveling. The two ends differ: stepping past the last level leaves the
// index at 2, stepping before the first leaves it at -1, and both lead to the menu.
struct ButtonCase {
  const char* name;
  std::int32_t levelIdx;
  int indexToAdd;
  std::int32_t levelIdxAfter;
  bool preventTraveling;
  const char* scene;
};

class EndButton : public InGameUITest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(EndButton, AsksTheSession) {
  session_->levelIdx = GetParam().levelIdx;
  level_->LevelFinished(true);
  sceneManager_->LoadLevel(GetParam().indexToAdd);
  EXPECT_FALSE(WinShown() || LoseShown() || LastShown());
  // Index and flag are read before the scene change is finished: the session settles them during
  // the button's call.
  EXPECT_EQ(session_->levelIdx, GetParam().levelIdxAfter);
  EXPECT_EQ(session_->preventTraveling, GetParam().preventTraveling);
  // No button waits for the start button.
  FinishSceneChange();
  EXPECT_EQ(ActiveScene(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Buttons, EndButton,
                         ::testing::Values(ButtonCase{"Retry", 1, 0, 1, true, "Level_B"},
                                           ButtonCase{"Next", 1, 1, 2, false, "Level_C"},
                                           ButtonCase{"Previous", 1, -1, 0, false, "Level_A"},
                                           ButtonCase{"NextAfterTheLastIsTheMenu", 2, 1, 2, false, "Menu"},
                                           ButtonCase{"PreviousBeforeTheFirstIsTheMenu", 0, -1, -1, false, "Menu"}),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

TEST_F(InGameUITest, TheMenuButtonReturnsToTheMenu) {
  level_->LevelFinished(false);
  sceneManager_->LoadHUB();
  EXPECT_FALSE(LoseShown());
  FinishSceneChange();
  EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(InGameUITest, AnUnknownStepLoadsNothing) {
  // Called on the root directly. Nothing is left to wait for, so the fader is checked at once.
  ui_->LoadLevel(2);
  EXPECT_TRUE(log_.Contains("[SP_UI_InGame::LoadLevel] 2 is not -1, 0 or 1. No level is loaded"));
  EXPECT_FALSE(fader_->isChangingScene());
}

TEST_F(InGameUITest, TheEndingPlaysAtNormalSpeedAfterAPause) {
  ui_->OnGamePause(true);
  // A new time scale reaches the engine with the next frame, hence a step after the pause and
  // another after the ending is prepared.
  engine_.Step();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  level_->PrepareSceneToFinishLevel();
  engine_.Step();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(InGameUITest, EachLevelEventReachesTheRootOnce) {
  // Drops the lines written while the fixture loaded the level, so the total of 3 below is one
  // line per raised event and shows that no handler ran twice.
  log_.Clear();
  PlayingSubstate::onLevelStartedEvent.Raise();
  BlorinsLevel::onLevelPreparedToEndEvent.Raise();
  BlorinsLevel::onLevelEndEvent.Raise(false);
  EXPECT_EQ(log_.Count("[SP_UI_InGame::OnLevelStarted]"), 1);
  EXPECT_EQ(log_.Count("[SP_UI_InGame::OnLevelPreparedToEnd]"), 1);
  EXPECT_EQ(log_.Count("[SP_UI_InGame::OnLevelFinished] lost"), 1);
  EXPECT_EQ(RootCalls(), 3);
}

TEST_F(InGameUITest, AReenabledRootListensOnceAndADisabledOneNotAtAll) {
  ui_->SetEnabled(false);
  log_.Clear();
  BlorinsLevel::onLevelLoadedEvent.Raise();
  PlayingSubstate::onLevelStartedEvent.Raise();
  EXPECT_EQ(RootCalls(), 0);
  // Switching on, off and on again must leave a single subscription; a leftover one would make the
  // count below 2.
  ui_->SetEnabled(true);
  ui_->SetEnabled(false);
  ui_->SetEnabled(true);
  BlorinsLevel::onLevelLoadedEvent.Raise();
  EXPECT_EQ(RootCalls(), 1);
}

TEST_F(InGameUITest, ADestroyedRootIsNeverCalled) {
  // Destroyed at once rather than at the end of a frame, so the events raised next would run into
  // a dead object if a subscription remained.
  engine::Object::DestroyImmediate(ui_->sceneObject());
  log_.Clear();
  BlorinsLevel::onLevelLoadedEvent.Raise();
  PlayingSubstate::onLevelStartedEvent.Raise();
  BlorinsLevel::onLevelPreparedToEndEvent.Raise();
  BlorinsLevel::onLevelEndEvent.Raise(true);
  EXPECT_EQ(RootCalls(), 0);
  // A new level scene's root listens afresh.
  BuildUI();
  log_.Clear();
  BlorinsLevel::onLevelEndEvent.Raise(true);
  EXPECT_EQ(RootCalls(), 1);
}

// timeLeft is what remains of the rig's 100 seconds: a penalty of 5 leaves 95, and a negative one
// is ignored instead of adding time.
struct PenaltyCase {
  const char* name;
  float penalty;
  float timeLeft;
};

class DeathPenalty : public InGameUITest, public ::testing::WithParamInterface<PenaltyCase> {};

TEST_P(DeathPenalty, IsTakenOffTheLevelTimer) {
  config_->penaltyOnDeath = GetParam().penalty;
  // No creature is passed, as the penalty comes from the level's config. No frame is stepped
  // either, so the clock's own running does not blur the expected value.
  PlayingSubstate::onBlorinDeadEvent.Raise(nullptr);
  EXPECT_FLOAT_EQ(levelTimer_->time, GetParam().timeLeft);
}

INSTANTIATE_TEST_SUITE_P(Penalties, DeathPenalty,
                         ::testing::Values(PenaltyCase{"None", 0.0f, 100.0f}, PenaltyCase{"Negative", -3.0f, 100.0f},
                                           PenaltyCase{"FiveSeconds", 5.0f, 95.0f},
                                           PenaltyCase{"Fraction", 0.5f, 99.5f}),
                         [](const ::testing::TestParamInfo<PenaltyCase>& info) { return info.param.name; });

TEST_F(InGameUITest, ADisabledTimerTakesNothing) {
  config_->penaltyOnDeath = 5.0f;
  timer_->SetEnabled(false);
  PlayingSubstate::onBlorinDeadEvent.Raise(nullptr);
  EXPECT_FLOAT_EQ(levelTimer_->time, 100.0f);
  timer_->SetEnabled(true);
  PlayingSubstate::onBlorinDeadEvent.Raise(nullptr);
  // Two deaths but one penalty: 95 and not 90 shows that the death missed while disabled is not
  // made up for later.
  EXPECT_FLOAT_EQ(levelTimer_->time, 95.0f);
}

TEST_F(InGameUITest, APenaltyLargerThanTheTimeLeftRunsTheTimerOut) {
  config_->penaltyOnDeath = 30.0f;
  // 20 - 30 would be -10; the timer is expected to stop at 0 and to report the time-out once.
  levelTimer_->Reset(20.0f);
  int timeOuts = 0;
  levelTimer_->onTimeOutEvent.Add(&timeOuts, [&timeOuts] { ++timeOuts; });
  PlayingSubstate::onBlorinDeadEvent.Raise(nullptr);
  engine_.Step();
  EXPECT_EQ(timeOuts, 1);
  EXPECT_FLOAT_EQ(levelTimer_->time, 0.0f);
  // The handler holds a reference to a local and is keyed by its address, so it must be removed
  // before the test returns; the timer lives on until the fixture is torn down.
  levelTimer_->onTimeOutEvent.RemoveKey(&timeOuts);
}

}  // namespace
