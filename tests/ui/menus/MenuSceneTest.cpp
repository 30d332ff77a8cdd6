#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "tests/ui/menus/GameContentTest.h"
#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "engine/data/SceneFiles.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/GameServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/core/Layers.h"
#include "framework/services/AudioManager.h"
#include "framework/services/MainSystem.h"
#include "level/GameSession.h"
#include "progress/GameProgressionSinglePlayer.h"
#include "progress/SavePassPhrase.h"
#include "scenes/SceneFader.h"
#include "ui/framework/UI_MenusBase.h"
#include "ui/menus/SP_UI_ScreenLevelSelect.h"
#include "ui/menus/SP_UI_ScreenWorldSelect.h"
#include "ui/menus/SP_UI_ScrollWorldSelect.h"
#include "ui/menus/SP_UI_ScreenWorldSelectItem.h"
#include "ui/menus/UI_MenuScene.h"

using namespace Tolvan::Blorins::BlorinsWorld;
using namespace Tolvan::Blorins::BlorinsWorld::UI;

namespace {

// The game's boot and menu scenes from content/.
class MenuSceneTest : public GameContentTest {
 protected:
  // Boots; the disclaimer then loads the menu scene by itself.
  void BootToMenu() {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Boot"));
    for (int i = 0; i < 40 && SceneName() != "Menu"; ++i) engine_.Step();
    ASSERT_EQ(SceneName(), "Menu");
  }

  static Tolvan::UI::UI_ScreenBase* ActiveScreen() { return Tolvan::UI::UI_MenusBase::Get()->activeScreen(); }
  static GameProgressionSinglePlayer* Progression() { return GameProgressionSinglePlayer::Get(); }

  // The menu scene as a player who left a level of the world finds it.
  void ReturnFrom(int world, int level) {
    GameSession* session = GameSession::Get();
    session->world = World(world);
    session->levelIdx = level;
    ASSERT_TRUE(engine::SceneManager::LoadScene("Menu"));
    engine_.RunFrames(2);
  }
};

TEST_F(MenuSceneTest, AFirstStartPassesTheIntroAndTheWelcomeToTheWorldSelect) {
  BootToMenu();
  EXPECT_TRUE(Object("Intro")->activeSelf());
  EXPECT_FALSE(Object("WorldSelect")->activeSelf());
  EXPECT_EQ(ActiveScreenName(), "Intro");
  engine_.RunFrames(2);
  // The makers' logo on the intro, the menu music from the welcome group.
  const auto& music = Tolvan::MainSystem::audioManager()->musicPlayed();
  ASSERT_FALSE(music.empty());
  EXPECT_EQ(music.back(), "MenuMusic");
  // The intro is a timed screen of two seconds.
  engine_.RunFrames(90);
  EXPECT_EQ(ActiveScreenName(), "Welcome");
  Script("1 press Groups/Intro/Welcome/Start\n");
  engine_.RunFrames(60);
  EXPECT_EQ(ActiveScreenName(), "Worlds");
  EXPECT_FALSE(Object("Intro")->activeSelf());

  // The world select's background starts at a random place of its stripes and scrolls on.
  const auto* background = Get<engine::RawImage>("WorldSelect/Worlds/Background");
  const engine::Rect start = background->uvRect;
  EXPECT_EQ(start.size(), glm::vec2(1.0f));
  engine_.RunFrames(30);
  const glm::vec2 moved = background->uvRect.position() - start.position();
  EXPECT_NEAR(moved.x, 0.05f, 1e-3f) << "a second at its pan speed";
  EXPECT_NEAR(moved.y, 0.02f, 1e-3f);

  // A new game: the starting worlds open, the world with a seed price locked and showing it.
  const std::string cards = "WorldSelect/Worlds/Carousel/Content/";
  EXPECT_EQ(Get<engine::Text>("WorldSelect/Worlds/SeedCounter")->text(), "0");
  EXPECT_TRUE(Object(cards + "Move/Fade/Open")->activeSelf());
  EXPECT_FALSE(Object(cards + "Move/Fade/Locked")->activeSelf());
  EXPECT_EQ(Get<engine::Text>(cards + "Move/Fade/Open/Stats")->text(), "0 / 12");
  EXPECT_FALSE(Object(cards + "Light/Fade/Open")->activeSelf());
  EXPECT_TRUE(Object(cards + "Light/Fade/Locked")->activeSelf());
  EXPECT_EQ(Get<engine::Text>(cards + "Light/Fade/Locked/Price")->text(), "10");
  EXPECT_FALSE(Get<engine::Button>(cards + "Light")->enabled());

  // The card in the middle is big, opaque, active and clickable; its neighbour small and faded.
  auto* move = Get<SP_UI_ScreenWorldSelectItem>(cards + "Move");
  auto* light = Get<SP_UI_ScreenWorldSelectItem>(cards + "Light");
  EXPECT_NEAR(move->transform()->localScale().x, 1.4f, 1e-3f);
  EXPECT_NEAR(move->toFade->alpha, 1.0f, 1e-3f);
  EXPECT_TRUE(move->animator->GetBool("Active"));
  EXPECT_TRUE(Get<engine::Button>(cards + "Move")->interactable);
  EXPECT_NEAR(light->transform()->localScale().x, 0.6f, 1e-3f);
  EXPECT_NEAR(light->toFade->alpha, 0.0f, 1e-3f);
  EXPECT_FALSE(light->animator->GetBool("Active"));
  EXPECT_FALSE(Get<engine::Button>(cards + "Light")->interactable);

  // The open world's card leads to its level select.
  Script("1 press Groups/" + cards + "Move\n");
  engine_.RunFrames(40);
  EXPECT_EQ(ActiveScreenName(), "Move");
}

// Proximity of a card to the middle of the screen, d pixels being its reach.
TEST(WorldCarousel, ProximityFallsLinearlyFromTheMiddle) {
  engine::Engine engine;
  engine::Screen::SetResolution(1280, 720);
  struct Case {
    float x, d, expected;
  } cases[] = {{640, 100, 1.0f}, {590, 100, 0.5f}, {690, 100, 0.5f}, {540, 100, 0.0f}, {740, 100, 0.0f}, {440, 100, -1.0f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(SP_UI_ScrollWorldSelect::Proximity(c.x, c.d), c.expected) << c.x;
}

struct LevelCase {
  const char* name;
  // Level index, rescued creatures, seeds; records written before the level select opens.
  std::vector<std::array<int, 3>> records;
  bool unlockedForTheRun;
  // Per button: 'P' played, 'C' current, 'L' locked.
  std::string states;
  std::vector<int> seeds;
};

void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.name; }

class LevelSelectTest : public MenuSceneTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelSelectTest, ButtonsShowTheSavedProgress) {
  const LevelCase& c = GetParam();
  BootServices();
  const ::World& move = *World(0)->worldBase;
  for (const auto& r : c.records) Progression()->UpdateLevelStatus(move, r[0], 100, r[1], r[2]);
  Progression()->unlocked = c.unlockedForTheRun;
  // Back from Move_01: straight onto the world's level select.
  ReturnFrom(0, 0);
  ASSERT_EQ(ActiveScreenName(), "Move");
  const auto& buttons = Get<SP_UI_ScreenLevelSelect>("WorldSelect/Move")->buttons();
  ASSERT_EQ(buttons.size(), c.states.size());
  for (size_t i = 0; i < buttons.size(); ++i) {
    SP_UI_LevelSelectButton* b = buttons[i].get();
    const char state = c.states[i];
    const bool locked = b->GetButtonState() == Tolvan::UI::UI_Button::ButtonState::Disabled;
    EXPECT_EQ(locked, state == 'L') << c.name << " level " << i;
    const auto* animator = b->sceneObject()->transform()->Find("Anim")->sceneObject()->GetComponent<engine::Animator>();
    EXPECT_EQ(animator->GetBool("Bounce"), state == 'C') << c.name << " level " << i;
    engine::Transform* seeds = b->sceneObject()->transform()->Find("Seeds");
    int shown = 0;
    for (int k = 0; k < seeds->childCount(); ++k) shown += seeds->GetChild(k)->sceneObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.seeds[i]) << c.name << " level " << i;
  }
  EXPECT_EQ(Get<engine::Text>("WorldSelect/Move/Levels/Level3/Label")->text(), "3");
}

INSTANTIATE_TEST_SUITE_P(
    Saves, LevelSelectTest,
    ::testing::Values(LevelCase{"fresh", {}, false, "CLLLLLLLLLLL", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                      LevelCase{"two won", {{0, 3, 2}, {1, 4, 1}}, false, "PPCLLLLLLLLL",
                                {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                      LevelCase{"out of order", {{4, 3, 3}}, false, "CLLLPCLLLLLL",
                                {0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0}},
                      LevelCase{"unlocked for the run", {{2, 3, 1}}, true, "PPPPPPPPPPPP",
                                {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

// Every level of every world can be chosen: one button a level, numbered in the world's order.
TEST_F(MenuSceneTest, EachWorldsLevelSelectHasAButtonForEveryLevel) {
  BootServices();
  const char* screens[] = {"Move", "Light", "Dark", "Traps", "Items", "Garden", "Variants"};
  for (int w = 0; w < int(std::size(screens)); ++w) {
    // Back from the world's first level: onto that world's level select.
    ReturnFrom(w, 0);
    ASSERT_EQ(ActiveScreenName(), screens[w]);
    const auto& buttons = Get<SP_UI_ScreenLevelSelect>(std::string("WorldSelect/") + screens[w])->buttons();
    ASSERT_EQ(buttons.size(), World(w)->worldBase->levels.size()) << screens[w];
    for (size_t i = 0; i < buttons.size(); ++i)
      EXPECT_EQ(buttons[i]->sceneObject()->name(), "Level" + std::to_string(i + 1)) << screens[w];
  }
}

TEST_F(MenuSceneTest, LeavingAWorldsLastLevelTurnsTheCarouselToTheNextWorld) {
  BootServices();
  const ::World& move = *World(0)->worldBase;
  const int last = int(move.levels.size()) - 1;
  Progression()->UpdateLevelStatus(move, last, 100, 3, 0);
  ReturnFrom(0, last);
  EXPECT_FALSE(Object("Intro")->activeSelf());
  EXPECT_EQ(ActiveScreenName(), "Worlds");
  auto* carousel = Get<SP_UI_ScrollWorldSelect>("WorldSelect/Worlds/Carousel");
  EXPECT_EQ(carousel->GetSnapIndex(), 0);
  // After the fade-in and the snap delay the carousel turns to the next world.
  engine_.RunFrames(45);
  EXPECT_EQ(carousel->GetSnapIndex(), 1);
  EXPECT_EQ(Get<Tolvan::UI::SP_UI_ScreenWorldSelect>("WorldSelect/Worlds")->pendingSnap(), -1);
}

TEST_F(MenuSceneTest, TheReturnRoadPicksTheScreenFromTheSessionsWorldAndLevel) {
  struct Case {
    int world, level;
    bool completed;
    const char* screen;
    int snapIndex;
  } cases[] = {{2, 1, false, "Dark", 2}, {2, 3, false, "Dark", 2}, {6, 2, true, "Worlds", 6}};
  BootServices();
  for (const Case& c : cases) {
    if (c.completed) Progression()->UpdateLevelStatus(*World(c.world)->worldBase, c.level, 100, 3, 0);
    ReturnFrom(c.world, c.level);
    EXPECT_EQ(ActiveScreenName(), c.screen) << c.world << ":" << c.level;
    auto* carousel = Get<SP_UI_ScrollWorldSelect>("WorldSelect/Worlds/Carousel");
    EXPECT_EQ(carousel->GetSnapIndex(), c.snapIndex) << c.world << ":" << c.level;
    // The last world has no next one to turn to.
    EXPECT_EQ(Get<Tolvan::UI::SP_UI_ScreenWorldSelect>("WorldSelect/Worlds")->pendingSnap(), -1);
  }
}

TEST_F(MenuSceneTest, TheLeaderboardOpensOnlyForASignedInPlayer) {
  BootServices();
  ReturnFrom(0, 0);
  engine::LogCapture log;
  Script("1 press Groups/WorldSelect/Move/Rankings\n");
  engine_.RunFrames(4);
  EXPECT_TRUE(log.Contains("Authentication failed"));
  engine::GameServices::SetScript({true, {"player", "1", false}});
  Script("1 press Groups/WorldSelect/Move/Rankings\n");
  engine_.RunFrames(4);
  EXPECT_TRUE(log.Contains("Authentication GameCenter successful"));
  const auto& calls = engine::GameServices::calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "show leaderboard"), 0);
  Script("1 press Groups/WorldSelect/Move/Rankings\n");
  engine_.RunFrames(4);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "show leaderboard"), 1);
}

// A level chosen in the menus waits on the loading screen for its start button, which resumes the
// game's time and lets the level in.
TEST_F(MenuSceneTest, AChosenLevelWaitsOnTheLoadingScreenForItsStartButton) {
  BootServices();
  ReturnFrom(0, 0);
  engine_.RunFrames(20);
  Script("1 press Groups/WorldSelect/Move/Levels/Level1\n");
  SceneFader* fader = SceneFader::instance.get();
  for (int i = 0; i < 200 && !fader->isWaitingForUserInput(); ++i) engine_.Step();
  ASSERT_TRUE(fader->isWaitingForUserInput());
  engine::SceneObject* loading = fader->loading();
  EXPECT_TRUE(loading->activeSelf());
  EXPECT_TRUE(loading->transform()->Find("Hint")->sceneObject()->activeSelf());
  auto* startAnim = loading->transform()->Find("StartButton/Anim")->sceneObject()->GetComponent<engine::Animator>();
  EXPECT_TRUE(startAnim->GetBool("Enabled"));
  engine_.RunFrames(30);
  EXPECT_TRUE(fader->isWaitingForUserInput());
  Script("1 press SceneFader/Loading(Clone)/StartButton\n");
  for (int i = 0; i < 200 && fader->isChangingScene(); ++i) engine_.Step();
  EXPECT_EQ(SceneName(), "Move_01");
  EXPECT_FALSE(loading->activeSelf());
  EXPECT_FALSE(startAnim->GetBool("Enabled"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  // Back to the menu: a change without the wait shows neither hint nor start button, and the
  // menu opens on the world's level select.
  GameSession::Get()->GoToMenu();
  for (int i = 0; i < 100 && !loading->activeSelf(); ++i) engine_.Step();
  ASSERT_TRUE(loading->activeSelf());
  engine_.RunFrames(2);
  EXPECT_FALSE(loading->transform()->Find("Hint")->sceneObject()->activeSelf());
  EXPECT_FALSE(startAnim->GetBool("Enabled"));
  for (int i = 0; i < 200 && fader->isChangingScene(); ++i) engine_.Step();
  EXPECT_EQ(SceneName(), "Menu");
  engine_.RunFrames(2);
  EXPECT_EQ(ActiveScreenName(), "Move");
}

}  // namespace
