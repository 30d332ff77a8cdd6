/*
 * Fills a world's level select from the single-player progression. Awake collects the level
 * buttons and wires the clicks; OnEnable and Start then colour, lock or open each button from what
 * has been played. A click on a level goes through the button's own action to the game session,
 * and the special worlds' buttons use the same path with a fixed level.
 */
#include "ui/menus/SP_UI_ScreenLevelSelect.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/platform/GameServices.h"
#include "framework/services/MainSystem.h"
#include "framework/web/SimpleGoogleAnalytics.h"
#include "progress/GameProgressionSinglePlayer.h"

namespace Tolvan::Blorins::BlorinsWorld::UI {

void SP_UI_ScreenLevelSelect::Reflect(engine::Reflector& r) {
  Tolvan::UI::UI_ScreenBase::Reflect(r);
  r.Field("worldServer", &SP_UI_ScreenLevelSelect::worldServer);
  r.Field("world360", &SP_UI_ScreenLevelSelect::world360);
  r.Field("timeAttackWorld", &SP_UI_ScreenLevelSelect::timeAttackWorld);
  r.Field("levelButtonsParent", &SP_UI_ScreenLevelSelect::levelButtonsParent);
  r.Field("world360Button", &SP_UI_ScreenLevelSelect::world360Button);
  r.Field("timeAttackButton", &SP_UI_ScreenLevelSelect::timeAttackButton);
  r.Field("gameCenterButton", &SP_UI_ScreenLevelSelect::gameCenterButton);
  r.Field("lockedColor", &SP_UI_ScreenLevelSelect::lockedColor);
  r.Field("currentColor", &SP_UI_ScreenLevelSelect::currentColor);
  r.Field("completedColor", &SP_UI_ScreenLevelSelect::completedColor);
}

void SP_UI_ScreenLevelSelect::AddSpecialListener(SP_UI_LevelSelectButton* button, WorldServer* world) {
  if (!button) return;
  engine::Ref<WorldServer> chosen(world);
  button->SetButtonAction([chosen] {
    // A special world starts at its first level, index 0; a button with no world set does nothing.
    if (chosen) SP_UI_LevelSelectButton::OnLevelSelected(chosen.get(), 0);
  });
}

void SP_UI_ScreenLevelSelect::Awake() {
  Tolvan::UI::UI_ScreenBase::Awake();
  levelButtons.clear();
  if (levelButtonsParent)
    for (int i = 0; i < levelButtonsParent->childCount(); ++i)
      if (auto* button = levelButtonsParent->GetChild(i)->GetComponent<SP_UI_LevelSelectButton>()) {
        // The place in this list is the level number RefreshButtons uses, while a click starts the
        // button's own levelIndex. The two must agree: the third level button under the parent has
        // place 2 and needs levelIndex 2. Children without the button component take no place.
        levelButtons.emplace_back(button);
        button->AddButtonListener(worldServer.get());
      }
  AddSpecialListener(timeAttackButton.get(), timeAttackWorld.get());
  AddSpecialListener(world360Button.get(), world360.get());
  if (gameCenterButton) gameCenterButton->onClick.Add(this, &SP_UI_ScreenLevelSelect::OpenGameCenter);
}

void SP_UI_ScreenLevelSelect::OnEnable() {
  Tolvan::UI::UI_ScreenBase::OnEnable();
  RefreshButtons();
}

// The first enable can come before the buttons have woken and made their colour schemes.
void SP_UI_ScreenLevelSelect::Start() {
  Tolvan::UI::UI_ScreenBase::Start();
  RefreshButtons();
}

void SP_UI_ScreenLevelSelect::RefreshButtons() {
  GameProgressionSinglePlayer* progression = GameProgressionSinglePlayer::Get();
  const World* world = worldServer ? worldServer->worldBase.get() : nullptr;
  bool previousPlayed = false;
  for (size_t i = 0; i < levelButtons.size(); ++i) {
    SP_UI_LevelSelectButton* button = levelButtons[i].get();
    if (!button) continue;
    const int level = int(i);
    // The unlocked flag makes every level count as played, provided the world and progression are
    // there.
    const bool played =
        world && progression && (progression->LevelWasPlayed(*world, level) || progression->unlocked);
    // Cleared first, so a level that bounced as the next one to play stops once it has been
    // played.
    button->SetAnimationActive(false);
    if (played) {
      button->SetEnabled();
      button->SetBackgroundColor(completedColor, false, false);
      // Played is true only when both world and progression exist, so this branch can use them
      // without another check.
      button->SetSeedsActive(progression->GetLevelSeeds(*world, level));
      button->SetPerfectActive(progression->LevelWasPerfect(*world, level));
    } else if (level == 0 || previousPlayed) {
      button->SetEnabled();
      button->SetBackgroundColor(currentColor, false, false);
      button->SetAnimationActive(true);
      button->SetSeedsActive(0);
      button->SetPerfectActive(false);
    } else {
      button->SetDisabled();
      button->SetBackgroundColor(lockedColor, false, false);
      button->SetSeedsActive(0);
      button->SetPerfectActive(false);
    }
    // Carries the real play record to the next level. It has to come after the branches above,
    // which still need the value for the level before.
    previousPlayed = world && progression && progression->LevelWasPlayed(*world, level);
  }
  // The special worlds don't depend on progress: they are open at each refresh and show no seeds.
  for (SP_UI_LevelSelectButton* special : {timeAttackButton.get(), world360Button.get()}) {
    if (!special) continue;
    special->SetEnabled();
    special->SetBackgroundColor(currentColor, false, true);
    special->SetSeedsActive(0);
  }
}

void SP_UI_ScreenLevelSelect::OpenGameCenter() {
  if (engine::GameServices::isAuthenticated()) {
    engine::GameServices::ShowLeaderboardUI();
    if (SimpleGoogleAnalytics* analytics = MainSystem::simpleGoogleAnalytics())
      analytics->TrackEventType(AnalyticsEventType::RankingsClick, "", "");
    return;
  }
  // Signing in only logs its result; the leaderboard opens on a later click, once the player is
  // authenticated.
  engine::GameServices::Authenticate([](bool success) {
    engine::Debug::Log(success ? "Authentication GameCenter successful" : "Authentication failed");
  });
}

ENGINE_REGISTER(SP_UI_ScreenLevelSelect)

}  // namespace Tolvan::Blorins::BlorinsWorld::UI
