/*
 * Runs a whole menu scene and checks switching between screens and groups, fading of the entire
 * menu, and pop-up windows. Button presses or direct calls start a change, the engine is stepped
 * through it, and the tests look at the active screen, object activity, alpha and whether input is
 * accepted. Several checks fall in the middle of a change on purpose, so the frame counts matter
 * as much as the final state.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "input/InputManager.h"
#include "tests/ui/framework/UiSceneTest.h"
#include "ui/framework/FadeUI.h"
#include "ui/framework/UI_MenusBase.h"
#include "ui/framework/UI_PopupWindow.h"
#include "ui/framework/UI_PopupWindowsPanel.h"
#include "ui/framework/UI_ScreenBase.h"

using namespace Tolvan::UI;

namespace {

class MenusTest : public UiSceneTest {
 protected:
  // Tests start from a settled menu, with the title screen shown in full and its fade no longer
  // running.
  void SetUp() override {
    Load("Menu.json");
    menus = UI_MenusBase::Get();
    // The first screen fades in.
    engine.RunFrames(20);
  }
  // Gives null for a path that does not exist. The helpers below use the result without a check,
  // so they need a path that is in the scene.
  engine::SceneObject* Object(const char* path) {
    // Inactive objects too: from the groups' root down.
    engine::Transform* t = engine::SceneManager::GetActiveScene()->Find("Groups")->transform()->Find(path);
    return t ? t->sceneObject() : nullptr;
  }
  UI_ScreenBase* Screen(const char* path) { return Object(path)->GetComponent<UI_ScreenBase>(); }
  float Alpha(const char* path) { return Object(path)->GetComponent<engine::CanvasGroup>()->alpha; }
  bool InputOn() { return Tolvan::InputMapping::InputManager::instance->IsInputEnabled(); }
  // Reads the animator flag, which is separate from the object being active: a pop-up can be
  // hidden here while its object is still on.
  bool Shown(const char* path) { return Object(path)->GetComponent<engine::Animator>()->GetBool("Enabled"); }

  UI_MenusBase* menus = nullptr;
};

TEST_F(MenusTest, AButtonLinkSwitchesScreensWithInputRefusedDuringTheSwitch) {
  ASSERT_EQ(menus->activeScreen(), Screen("Main/Title"));
  EXPECT_FLOAT_EQ(Alpha("Main/Title"), 1.0f);
  engine::LogCapture log;
  // The second press lands while the switch runs and is refused.
  Script("1 press Groups/Main/Title/ToOptions\n6 press Groups/Main/Title/ToCredits\n");
  // Frame 8 is after both presses but before the switch is done, so input is off and the title is
  // partly faded.
  engine.RunFrames(8);
  EXPECT_FALSE(InputOn());
  EXPECT_TRUE(menus->IsFading());
  EXPECT_LT(Alpha("Main/Title"), 1.0f);
  EXPECT_TRUE(log.Contains("Title -> Options"));
  engine.RunFrames(12);
  EXPECT_FALSE(menus->IsFading());
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(menus->activeScreen(), Screen("Main/Options"));
  EXPECT_FALSE(Object("Main/Title")->activeSelf());
  // The background belongs to the same group as both screens, and a switch inside the group leaves
  // it on.
  EXPECT_TRUE(Object("Main/Background")->activeSelf());
  EXPECT_FALSE(log.Contains("Options -> Credits"));
  // Input is already back at this point, and the new screen gets 15 more frames before its alpha
  // has to be full.
  engine.RunFrames(15);
  EXPECT_FLOAT_EQ(Alpha("Main/Options"), 1.0f);

  // Another group: the old group goes off; the timed screen comes back after two seconds.
  Script("1 press Groups/Main/Options/ToTitle\n");
  engine.RunFrames(40);
  ASSERT_EQ(menus->activeScreen(), Screen("Main/Title"));
  Script("1 press Groups/Main/Title/ToCredits\n");
  engine.RunFrames(25);
  EXPECT_EQ(menus->activeScreen(), Screen("Extras/Credits"));
  EXPECT_FALSE(Object("Main")->activeSelf());
  EXPECT_TRUE(Object("Extras")->activeSelf());
  // Two seconds are 60 frames, which leaves 20 for the switch back to the title and its group.
  engine.RunFrames(80);
  EXPECT_EQ(menus->activeScreen(), Screen("Main/Title"));
  EXPECT_FALSE(Object("Extras")->activeSelf());
  EXPECT_TRUE(Object("Main/Title")->activeSelf());
}

TEST_F(MenusTest, SwitchingToTheActiveScreenTouchesNothingAndTheLaterOfTwoSwitchesWins) {
  // The checks follow with no frame in between, so a switch that started at all would show as
  // input turned off or as fading.
  menus->SwitchToScreen(Screen("Main/Title"));
  EXPECT_TRUE(InputOn());
  EXPECT_FALSE(menus->IsFading());
  menus->SwitchToScreen(Screen("Main/Options"));
  // Requested in the same frame as the switch to the options, and it replaces it. The target lies
  // in another group, so the main group must be off at the end.
  menus->SwitchToScreen(Object("Extras/Credits")->GetComponent<UI_ScreenBase>());
  engine.RunFrames(20);
  EXPECT_EQ(menus->activeScreen(), Object("Extras/Credits")->GetComponent<UI_ScreenBase>());
  EXPECT_FALSE(Object("Main")->activeSelf());
}

TEST_F(MenusTest, FadingTheWholeMenuOutKeepsInputOffAcrossASwitch) {
  menus->FadeOutAllUI();
  engine.RunFrames(20);
  EXPECT_FLOAT_EQ(engine::SceneManager::GetActiveScene()->Find("Menus")->GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
  // A switch still completes while the menu is invisible, but its end must not turn input back on
  // as it normally does. That is left to the fade-in of the whole menu.
  menus->SwitchToScreen(Screen("Main/Options"));
  engine.RunFrames(20);
  EXPECT_EQ(menus->activeScreen(), Screen("Main/Options"));
  EXPECT_FALSE(InputOn());
  menus->FadeInAllUI(1.0f);
  // One second is 30 frames: input is still off after 29 and on after 31.
  engine.RunFrames(29);
  EXPECT_FALSE(InputOn());
  engine.RunFrames(2);
  EXPECT_TRUE(InputOn());
}

TEST_F(MenusTest, APopupPanelShowsOneWindowAtATime) {
  // Makes the options screen active without waiting for a press, as the pop-up panel sits on that
  // screen.
  menus->InstantSwitchToScreen(Screen("Main/Options"));
  engine.RunFrames(20);
  auto* panel = Object("Main/Options/Popups")->GetComponent<UI_PopupWindowsPanel>();
  EXPECT_FALSE(Object("Main/Options/Popups/Shade")->activeSelf());
  EXPECT_FALSE(panel->IsAnyPopupActive());
  Script("1 press Groups/Main/Options/OpenInfo\n");
  // The first pop-up opens within a few frames, since there is no other window that has to hide
  // first.
  engine.RunFrames(4);
  EXPECT_TRUE(Object("Main/Options/Popups/Shade")->activeSelf());
  EXPECT_TRUE(Object("Main/Options/Popups/Info")->activeSelf());
  EXPECT_TRUE(Shown("Main/Options/Popups/Info"));
  // Another pop-up: the shown one hides, and the new one appears half a second later.
  Script("1 press Groups/Main/Options/OpenHelp\n");
  engine.RunFrames(4);
  EXPECT_FALSE(Shown("Main/Options/Popups/Info"));
  EXPECT_FALSE(Object("Main/Options/Popups/Help")->activeSelf());
  // Half a second is 15 frames, and with the four above 18 have run since the press was queued.
  engine.RunFrames(14);
  EXPECT_TRUE(Object("Main/Options/Popups/Help")->activeSelf());
  EXPECT_TRUE(Shown("Main/Options/Popups/Help"));
  EXPECT_EQ(panel->activePopupWindow(), Object("Main/Options/Popups/Help")->GetComponent<UI_PopupWindow>());
  // The replaced window is only hidden through its animator. Its object stays active, so activity
  // alone does not tell which pop-up is showing.
  EXPECT_TRUE(Object("Main/Options/Popups/Info")->activeSelf());
  // Its close button fades the shade out, and then the shade and the pop-up go off.
  Script("1 press Groups/Main/Options/Popups/Help/HelpClose\n");
  engine.RunFrames(4);
  EXPECT_FALSE(Shown("Main/Options/Popups/Help"));
  EXPECT_TRUE(Object("Main/Options/Popups/Shade")->activeSelf());
  // Twenty frames after the press was queued the fade is over, and the panel has no active window
  // any more.
  engine.RunFrames(16);
  EXPECT_FALSE(Object("Main/Options/Popups/Shade")->activeSelf());
  EXPECT_FALSE(Object("Main/Options/Popups/Help")->activeSelf());
  EXPECT_EQ(panel->activePopupWindow(), nullptr);
}

TEST_F(MenusTest, LeavingAScreenClosesItsPopups) {
  menus->InstantSwitchToScreen(Screen("Main/Options"));
  engine.RunFrames(20);
  Script("1 press Groups/Main/Options/OpenInfo\n");
  engine.RunFrames(4);
  ASSERT_TRUE(Screen("Main/Options")->IsAnyPopupEnabled());
  // No frame is run after this call, so the pop-up and the shade must go off within it, without
  // the fade that the close button uses.
  menus->InstantSwitchToScreen(Screen("Main/Title"));
  EXPECT_FALSE(Object("Main/Options/Popups/Info")->activeSelf());
  EXPECT_FALSE(Object("Main/Options/Popups/Shade")->activeSelf());
}

}  // namespace
