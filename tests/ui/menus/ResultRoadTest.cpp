#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "engine/data/AssetDatabase.h"
#include "engine/render/Camera.h"
#include "engine/render/PlayableDirector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Localize.h"
#include "level/BlorinsLevel.h"
#include "level/GameSession.h"
#include "level/WinScene.h"
#include "progress/GameProgressionSinglePlayer.h"
#include "scenes/SceneFader.h"
#include "scenes/ScreenManager.h"
#include "scenes/TimelineDirectorWrapper.h"
#include "ui/LoseUI.h"
#include "ui/SP_UI_Score.h"
#include "ui/SP_UI_SceneManager.h"
#include "ui/SP_UI_YouWin_ScoreStatsItem.h"
#include "ui/framework/UI_MenusBase.h"
#include "tests/ui/menus/GameContentTest.h"

using namespace Tolvan::Blorins::BlorinsWorld;
using namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI;

namespace {

// The demo levels played to their result, as a player who chose them in the menus.
class ResultRoadTest : public GameContentTest {
 protected:
  ResultRoadTest() {
    BlorinsLevel::onLevelLoadedEvent.Add(this, [this] { ++levelsLoaded_; });
    BlorinsLevel::onLevelEndEvent.Add(this, [this](bool won) { results_.push_back(won); });
  }
  ~ResultRoadTest() override {
    BlorinsLevel::onLevelLoadedEvent.RemoveKey(this);
    BlorinsLevel::onLevelEndEvent.RemoveKey(this);
  }

  // The level chosen as the level select does it, the loading screen's start button pressed.
  void Choose(int world, int level) {
    GameSession::Get()->BlorinsSelected(World(world), level);
    StepUntil("the wait for the start button", [] { return SceneFader::instance->isWaitingForUserInput(); });
    Script("1 press SceneFader/Loading(Clone)/StartButton\n");
    StepUntil("the level loaded", [this] { return !SceneFader::instance->isChangingScene() && levelsLoaded_ > 0; });
  }

  void StepUntil(const std::string& what, const std::function<bool()>& done, int limit = 3000) {
    for (int frame = 0; frame < limit; ++frame) {
      if (done()) return;
      engine_.Step();
    }
    FAIL() << "no " << what << " after " << limit << " frames";
  }

  // A scene change started by the player ended.
  void FinishSceneChange() {
    StepUntil("scene change", [] { return SceneFader::instance->isChangingScene(); }, 30);
    StepUntil("end of the scene change", [] { return !SceneFader::instance->isChangingScene(); }, 600);
  }

  static engine::SceneObject* Object(const std::string& path) {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->Find(path) : nullptr;
  }
  static engine::Animator* ButtonSet(const std::string& name) {
    engine::SceneObject* o = Object("UI/SceneManagerUI/Canvas/" + name);
    return o ? o->GetComponent<engine::Animator>() : nullptr;
  }
  static bool SetShown(const std::string& name) { return SP_UI_SceneManager::IsShown(ButtonSet(name)); }
  static SP_UI_Score* ScoreScreen() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    auto found = scene ? scene->FindComponents<SP_UI_Score>(true) : std::vector<SP_UI_Score*>{};
    return found.empty() ? nullptr : found.front();
  }
  static LoseUI* LoseScreen() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    auto found = scene ? scene->FindComponents<LoseUI>(true) : std::vector<LoseUI*>{};
    return found.empty() ? nullptr : found.front();
  }

  int levelsLoaded_ = 0;
  std::vector<bool> results_;
};

struct BestCase {
  const char* name;
  // The best score saved for the level before it is played; none when 0.
  int savedBest;
  bool badge;
};

void PrintTo(const BestCase& c, std::ostream* out) { *out << c.name; }

class WonLevelTest : public ResultRoadTest, public ::testing::WithParamInterface<BestCase> {};

// Move_01 is won by itself: its six creatures walk home.
TEST_P(WonLevelTest, CountsTheScoreRowByRowMarksANewBestAndItsNextButtonOpensTheNextLevel) {
  BootServices();
  if (GetParam().savedBest > 0)
    GameProgressionSinglePlayer::Get()->UpdateLevelStatus(*World(0)->worldBase, 0, GetParam().savedBest, 6, 0);
  Choose(0, 0);
  ASSERT_EQ(SceneName(), "Move_01");
  EXPECT_FALSE(SetShown("YouWinButtons") || SetShown("YouLoseButtons") || SetShown("LastLevelButtons"));

  // A press where the next button will be, while the level plays, reaches the level, not the button.
  Script("1 press UI/SceneManagerUI/Canvas/YouWinButtons/Next\n");
  engine_.RunFrames(3);
  EXPECT_FALSE(SceneFader::instance->isChangingScene());

  StepUntil("win", [this] { return !results_.empty(); });
  ASSERT_EQ(results_, std::vector<bool>{true});
  SP_UI_Score* screen = ScoreScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->sceneObject()->activeInHierarchy());
  EXPECT_TRUE(SetShown("YouWinButtons"));
  EXPECT_FALSE(SetShown("YouLoseButtons"));

  // The win scene pictures the result from its own camera, the six rescued creatures in the places
  // of the layout for more than three.
  auto scenes = engine::SceneManager::GetActiveScene()->FindComponents<WinScene>(false);
  ASSERT_EQ(scenes.size(), 1u);
  WinScene* win = scenes.front();
  ASSERT_NE(engine::Camera::main(), nullptr);
  EXPECT_EQ(engine::Camera::main(), win->uiCamera.get());
  EXPECT_TRUE(win->blorinsSlots4Players.front()->parent()->sceneObject()->activeSelf());
  EXPECT_FALSE(win->blorinsSlots3Players.front()->parent()->sceneObject()->activeSelf());
  EXPECT_EQ(win->blorins.size(), 6u);

  // Rows for each part of the score that is there, then the total.
  const Score score = GameSession::Get()->score;
  auto counted = [screen, &score] {
    return screen->totalScore == score.GetTotal() && screen->scoreToSum == 0 && screen->spawnedStats > 1;
  };
  StepUntil("count's end", counted, 900);
  engine_.RunFrames(120);
  std::vector<std::string> rows;
  for (auto& rect : screen->instantiatedTransforms)
    rows.push_back(rect->GetComponent<SP_UI_YouWin_ScoreStatsItem>()->text->text());
  std::vector<std::string> expected{std::to_string(score.blorins)};
  for (int part : {score.seeds, score.killedViruses, score.perfect})
    if (part > 0) expected.push_back(std::to_string(part));
  if (score.extraSeconds != 0) expected.push_back(std::to_string(std::abs(score.extraSeconds)));
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(screen->totalScore, score.GetTotal());
  EXPECT_EQ(screen->newBestScoreIsThis, GetParam().badge);
  EXPECT_EQ(screen->bestScoreAnimator->sceneObject()->activeSelf(), GetParam().badge);

  // The next button: the world's next level, without the loading screen's start button.
  Script("1 press UI/SceneManagerUI/Canvas/YouWinButtons/Next\n");
  FinishSceneChange();
  EXPECT_EQ(SceneName(), "Move_02");
  EXPECT_EQ(levelsLoaded_, 2);
  EXPECT_EQ(engine::SceneManager::sceneCount(), 1) << "the level that was left is gone";
  EXPECT_NE(engine::AssetDatabase::Get().Find("controllers/end_buttons.json"), nullptr) << "the next level uses it";
  EXPECT_FALSE(SetShown("YouWinButtons"));
}

INSTANTIATE_TEST_SUITE_P(Results, WonLevelTest,
                         ::testing::Values(BestCase{"FirstWinIsANewBest", 0, true},
                                           BestCase{"LowerThanTheSavedBest", 100000, false}),
                         [](const ::testing::TestParamInfo<BestCase>& info) { return info.param.name; });

TEST_F(ResultRoadTest, AWorldWithoutAWinSceneStillGivesTheEndButtonsTheInput) {
  BootServices();
  World(0)->winSceneTemplate = nullptr;
  Choose(0, 0);
  StepUntil("win", [this] { return !results_.empty(); });
  ASSERT_EQ(results_, std::vector<bool>{true});
  engine_.RunFrames(15);
  Script("1 press UI/SceneManagerUI/Canvas/YouWinButtons/Menu\n");
  FinishSceneChange();
  EXPECT_EQ(SceneName(), "Menu");
}

// Move_02 is lost without the player: its exit stays behind a closed door. The player has seen its
// door's first-time card, which would hold the level at its countdown.
TEST_F(ResultRoadTest, TheLoseScreensRetryPlaysTheLevelAgainAndItsMenuButtonLeadsToTheLevelSelect) {
  BootServices();
  testsupport::SeeTrapTutorials();
  Choose(0, 1);
  ASSERT_EQ(SceneName(), "Move_02");
  StepUntil("loss", [this] { return !results_.empty(); });
  ASSERT_EQ(results_, std::vector<bool>{false});
  LoseUI* lose = LoseScreen();
  ASSERT_NE(lose, nullptr);
  EXPECT_TRUE(lose->sceneObject()->activeInHierarchy());
  EXPECT_EQ(lose->levelTxt->GetComponent<engine::LocalizationParams>()->GetParameterValue("num_level"), "2");
  EXPECT_TRUE(SetShown("YouLoseButtons"));
  EXPECT_FALSE(SetShown("YouWinButtons"));
  // The lose buttons' caption names the level to try again.
  EXPECT_EQ(ButtonSet("YouLoseButtons")->transform()->Find("Level")->GetComponent<engine::Text>()->text(),
            "TRY LEVEL 2 AGAIN");
  engine_.RunFrames(15);
  EXPECT_FLOAT_EQ(ButtonSet("YouLoseButtons")->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
  EXPECT_FLOAT_EQ(ButtonSet("YouWinButtons")->GetComponent<engine::CanvasGroup>()->alpha, 0.0f);

  // Retry: the same level again, at once.
  const engine::Scene* lost = engine::SceneManager::GetActiveScene();
  Script("1 press UI/SceneManagerUI/Canvas/YouLoseButtons/Retry\n");
  FinishSceneChange();
  EXPECT_EQ(SceneName(), "Move_02");
  EXPECT_NE(engine::SceneManager::GetActiveScene(), lost);
  EXPECT_EQ(levelsLoaded_, 2);
  EXPECT_FALSE(SetShown("YouLoseButtons"));
  EXPECT_FALSE(LoseScreen()->sceneObject()->activeSelf());

  StepUntil("second loss", [this] { return results_.size() == 2; });
  // The end buttons' animation is the levels' alone: the menu lets go of it.
  const std::string buttonsController = "controllers/end_buttons.json";
  EXPECT_NE(engine::AssetDatabase::Get().Find(buttonsController), nullptr);
  Script("1 press UI/SceneManagerUI/Canvas/YouLoseButtons/Menu\n");
  FinishSceneChange();
  EXPECT_EQ(SceneName(), "Menu");
  engine_.RunFrames(2);
  Tolvan::UI::UI_ScreenBase* screen = Tolvan::UI::UI_MenusBase::Get()->activeScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->name(), "Move") << "the world's level select";
  // The menu scene's watchers: the screen's size against the reference one, the menu's timeline.
  engine::Scene* menu = engine::SceneManager::GetActiveScene();
  auto watchers = menu->FindComponents<ScreenManager>(false);
  ASSERT_EQ(watchers.size(), 1u);
  EXPECT_EQ(watchers.front()->resolutionFactor(),
            glm::vec2(float(engine::Screen::width()) / 1024.0f, float(engine::Screen::height()) / 768.0f));
  auto timelines = menu->FindComponents<Tolvan::TimelineDirectorWrapper>(false);
  ASSERT_EQ(timelines.size(), 1u);
  EXPECT_EQ(timelines.front()->GetComponent<engine::PlayableDirector>()->state(), engine::PlayState::Playing);
  EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
  EXPECT_EQ(engine::AssetDatabase::Get().Find(buttonsController), nullptr) << "the level's assets went with it";
}

}  // namespace
