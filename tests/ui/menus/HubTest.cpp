#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "HubTestSupport.h"
#include "engine/core/Core.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/AudioManager.h"
#include "framework/services/MainSystem.h"
#include "framework/services/SaveGameAssetProvider.h"
#include "genome/PropDef.h"
#include "level/GameSession.h"
#include "progress/GameProgressionSinglePlayer.h"
#include "progress/SaveDataBlorinsWorld.h"
#include "progress/SaveFileCodec.h"
#include "ui/TutorialManager.h"
#include "ui/UI_Messages.h"
#include "ui/hub/SP_HubBlorins.h"
#include "ui/hub/SP_UI_BlorinsHUB.h"
#include "ui/hub/SP_UI_Button_Props.h"
#include "ui/hub/SP_UI_ScreenBlorin.h"
#include "ui/hub/SP_UI_ScreenCustomizeProps.h"
#include "ui/hub/SP_UI_ScreenHUB.h"
#include "ui/framework/UI_SidePanel.h"
#include "ui/menus/SP_UI_ScreenWorldSelect.h"
#include "ui/menus/SP_UI_ScrollWorldSelect.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "genome/BlorinMenu.h"
#include "genome/GyroRotation.h"
#include "level/BlorinInGame.h"

namespace hubtest {
namespace {

using namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI;
using Tolvan::Blorins::PropType;
using Record = ::Tolvan::Blorins::BlorinsWorld::SaveData::V0::SaveDataBlorinsWorld;

constexpr const char* kList = "Hub/Props/List/Content/";

class HubPropsTest : public HubTest {
 protected:
  void OpenProps() {
    OpenHub();
    Press("Hub/Hub/Blorin");
    ASSERT_EQ(ActiveScreenName(), "Blorin");
    Press("Hub/Blorin/Customize");
    ASSERT_EQ(ActiveScreenName(), "Props");
  }
  static SP_UI_Button_Props* PropButton(const std::string& prop) { return Get<SP_UI_Button_Props>(kList + prop); }
  static Tolvan::Blorins::ProceduralBase* HubBlorin() {
    return SP_HubBlorins::Creature(HubHolder(0));
  }
  static Tolvan::Blorins::PropDef* WornProp(PropType slot) {
    auto* look = HubBlorin();
    return look ? look->_skin.propDefs[size_t(slot)].get() : nullptr;
  }
  // The save file as written; a fresh record when it cannot be read.
  std::unique_ptr<Record> ReadSave() {
    std::ifstream in(folder_ / "save.dat", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto saved = ::Tolvan::SaveData::SaveFileCodec(kPass).Decode<Record>(bytes);
    EXPECT_TRUE(saved.report.Loaded()) << saved.report.detail;
    return saved.record ? std::move(saved.record) : std::make_unique<Record>();
  }
  static std::int32_t SavedId(const engine::Object* asset) {
    return Tolvan::MainSystem::saveGameAssetProvider()->GetAssetID(asset);
  }
};

TEST_F(HubPropsTest, APropUnlockedAndFittedInTheHubIsSavedOnTheStoredCreature) {
  OpenProps();
  // The tab row lays its buttons out side by side, centred, one step apart.
  float x = -200.0f;
  for (const char* tab : {"Body", "Head", "Face"}) {
    EXPECT_EQ(Get<engine::RectTransform>(std::string("Hub/Props/Tabs/") + tab)->anchoredPosition(), glm::vec2(x, 0.0f)) << tab;
    x += 200.0f;
  }
  EXPECT_EQ(Count({"CustomBlorin", "Props", ""}), 1);
  // The hub dressed a creature of the save: a new game stores one for it.
  ASSERT_NE(HubBlorin(), nullptr);
  EXPECT_EQ(ReadSave()->blorins.size(), 1u);
  // The Body tab lists the scarf; the hat is on the Head tab.
  EXPECT_TRUE(Object(std::string(kList) + "scarf")->activeSelf());
  EXPECT_FALSE(Object(std::string(kList) + "hat")->activeSelf());
  Press("Hub/Props/Tabs/Head", 10);
  ASSERT_TRUE(Object(std::string(kList) + "hat")->activeSelf());
  SP_UI_Button_Props* hat = PropButton("hat");
  EXPECT_TRUE(Object(std::string(kList) + "hat/Lock")->activeSelf());

  // The first tap asks for a second one; the second unlocks the hat and fits it.
  Press(std::string(kList) + "hat", 4);
  EXPECT_TRUE(hat->IsAskingToUnlock());
  EXPECT_EQ(WornProp(PropType::Head), nullptr);
  Press(std::string(kList) + "hat", 4);
  EXPECT_FALSE(hat->IsAskingToUnlock());
  EXPECT_FALSE(Object(std::string(kList) + "hat/Lock")->activeSelf());
  ASSERT_NE(WornProp(PropType::Head), nullptr);
  EXPECT_EQ(WornProp(PropType::Head)->name(), "hat");
  EXPECT_EQ(Get<engine::Text>("Hub/Props/Unlocks/Counter")->text(), "4");
  EXPECT_EQ(Get<engine::Text>("Hub/Props/Unlocks/Counter/Shadow")->text(), "4");

  // Read back from the file: the hat is unlocked and worn by the stored creature.
  const std::int32_t hatId = SavedId(hat->GetPropDef());
  ASSERT_NE(hatId, 0);
  auto saved = ReadSave();
  ASSERT_EQ(saved->blorins.size(), 1u);
  EXPECT_EQ(saved->blorins[0]._propsAssetIds[size_t(PropType::Head)], hatId);
  EXPECT_NE(std::find(saved->unlockedProps.begin(), saved->unlockedProps.end(), hatId), saved->unlockedProps.end());

  // The erase entry takes the tab's prop off, in the save too.
  Press("Hub/Props/List/Content/Erase(Clone)", 4);
  EXPECT_EQ(WornProp(PropType::Head), nullptr);
  EXPECT_EQ(ReadSave()->blorins[0]._propsAssetIds[size_t(PropType::Head)], 0);

  // Leaving the props screen brings the tabs back to the Body tab.
  Press("Hub/Props/Back");
  EXPECT_EQ(ActiveScreenName(), "Blorin");
  EXPECT_EQ(Get<Tolvan::UI::UI_ToggleGroup>("Hub/Props/Tabs")->GetActiveIndex(), 0);
}

TEST_F(HubPropsTest, TheUnlockBudgetAndTheSecondTapsTimeLimit) {
  OpenProps();
  auto* screen = Get<SP_UI_ScreenCustomizeProps>("Hub/Props");
  screen->unlocksRemaining = 1;
  Press("Hub/Props/Tabs/Head", 10);
  SP_UI_Button_Props* hat = PropButton("hat");
  // A second tap 3 s after the first finds the overlay gone: it asks again.
  Press(std::string(kList) + "hat", 4);
  EXPECT_TRUE(hat->IsAskingToUnlock());
  engine_.RunFrames(95);
  EXPECT_FALSE(hat->IsAskingToUnlock());
  Press(std::string(kList) + "hat", 4);
  EXPECT_TRUE(hat->IsAskingToUnlock());
  Press(std::string(kList) + "hat", 4);
  EXPECT_EQ(screen->unlocksRemaining, 0);
  EXPECT_EQ(WornProp(PropType::Head)->name(), "hat");

  // With the budget spent a locked prop shows the bubble for 5 s and stays locked. The scarf fits
  // every face, so this does not hang on the face the hub's creature was given at random.
  Press("Hub/Props/Tabs/Body", 10);
  SP_UI_Button_Props* scarf = PropButton("scarf");
  auto* messages = Get<Tolvan::UI::UI_Messages>("Hub/Props/Messages");
  Press(std::string(kList) + "scarf", 4);
  EXPECT_TRUE(messages->IsMessageActive());
  EXPECT_FALSE(scarf->IsAskingToUnlock());
  EXPECT_FALSE(Tolvan::Blorins::BlorinsWorld::GameProgressionSinglePlayer::Get()->IsPropUnlockedOnSaveGame(scarf->GetPropDef()));
  engine_.RunFrames(160);
  EXPECT_FALSE(messages->IsMessageActive());

  // An unlocked prop is still fitted with no budget left, and spends none.
  Press("Hub/Props/Tabs/Head", 10);
  Press("Hub/Props/List/Content/Erase(Clone)", 4);
  EXPECT_EQ(WornProp(PropType::Head), nullptr);
  Press(std::string(kList) + "hat", 4);
  EXPECT_EQ(WornProp(PropType::Head)->name(), "hat");
  EXPECT_EQ(screen->unlocksRemaining, 0);
}

TEST_F(HubTest, TheHubIsASceneOfItsOwnWithItsMenuController) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("Boot"));
  for (int i = 0; i < 40 && SceneName() != "Menu"; ++i) engine_.Step();
  EXPECT_EQ(SP_UI_BlorinsHUB::Get(), nullptr);
  OpenHub();
  SP_UI_BlorinsHUB* hub = SP_UI_BlorinsHUB::Get();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub, engine::SceneManager::GetActiveScene()->Find("Groups")->GetComponent<SP_UI_BlorinsHUB>());
  // The hub's controller is the scene's menu controller, and the only one.
  EXPECT_EQ(static_cast<Tolvan::UI::UI_MenusBase*>(hub), Tolvan::UI::UI_MenusBase::Get());
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->FindComponents<Tolvan::UI::UI_MenusBase>(true).size(), 1u);
  // The place: the save's creature on its holder, in the light of a sun, under the hub camera.
  ASSERT_NE(SP_HubBlorins::Creature(HubHolder(0)), nullptr);
  EXPECT_EQ(SP_HubBlorins::Creature(HubHolder(1)), nullptr);
  EXPECT_NE(engine::SceneManager::GetActiveScene()->Find("Place")->transform()->Find("Sun"), nullptr);
}

// The creature screen is inactive when the controller is created: the controller still finds it
// and reports a drag through the hub as busy, and nothing else.
TEST_F(HubTest, TheHubIsBusyOnlyWhileTheCreatureScreensDragScrollMoves) {
  OpenHub();
  EXPECT_FALSE(SP_UI_BlorinsHUB::IsBusy());
  // A drag over the hub screen: the creature screen is not shown.
  Script("1 touch down 640 400\n2 touch move 560 400\n3 touch move 480 400\n4 touch move 400 400\n5 touch up 400 400\n");
  for (int i = 0; i < 6; ++i) {
    engine_.Step();
    EXPECT_FALSE(SP_UI_BlorinsHUB::IsBusy()) << i;
  }
  Press("Hub/Hub/Blorin");
  ASSERT_EQ(ActiveScreenName(), "Blorin");
  EXPECT_FALSE(SP_UI_BlorinsHUB::IsBusy());
  Script("1 touch down 640 400\n2 touch move 600 400\n3 touch move 540 400\n4 touch move 480 400\n"
         "5 touch move 420 400\n6 touch move 360 400\n7 touch up 360 400\n");
  bool busy = false;
  for (int i = 0; i < 7; ++i) {
    engine_.Step();
    busy = busy || SP_UI_BlorinsHUB::IsBusy();
  }
  EXPECT_TRUE(busy);
  engine_.RunFrames(3);
  EXPECT_FALSE(SP_UI_BlorinsHUB::IsBusy());
}

// The end of a drag through the hub is no tap on a creature: the tap's tutorial stays open.
TEST_F(HubTest, ACreatureTapWhileTheHubIsBusyIsIgnored) {
  OpenHub();
  using Tolvan::Blorins::BlorinsWorld::TutorialManager;
  auto* hubScreen = Get<Tolvan::Blorins::BlorinsWorld::UI::SP_UI_ScreenHUB>("Hub/Hub");
  SP_UI_BlorinsHUB::Get()->SwitchToScreen(Get<Tolvan::UI::UI_ScreenBase>("Hub/Blorin"));
  engine_.RunFrames(40);
  ASSERT_EQ(ActiveScreenName(), "Blorin");
  Script("1 touch down 640 400\n2 touch move 600 400\n3 touch move 540 400\n4 touch move 480 400\n"
         "5 touch move 420 400\n6 touch move 360 400\n7 touch up 360 400\n");
  for (int i = 0; i < 7 && !SP_UI_BlorinsHUB::IsBusy(); ++i) engine_.Step();
  ASSERT_TRUE(SP_UI_BlorinsHUB::IsBusy());
  hubScreen->OnBlorinTapped();
  EXPECT_FALSE(TutorialManager::Get()->IsTutorialCompleted(TutorialManager::HubTutorialID::TapBlorin));
  engine_.RunFrames(10);
  ASSERT_FALSE(SP_UI_BlorinsHUB::IsBusy());
  hubScreen->OnBlorinTapped();
  EXPECT_TRUE(TutorialManager::Get()->IsTutorialCompleted(TutorialManager::HubTutorialID::TapBlorin));
}

// A chosen world does not take the way back to that world's level select: the hub returns to
// the world select, turned to the chosen world.
TEST_F(HubTest, TheHubsBackButtonReturnsToTheMenusWorldSelect) {
  OpenHub();
  auto* session = Tolvan::Blorins::BlorinsWorld::GameSession::Get();
  session->world = Tolvan::Blorins::BlorinsWorld::GameProgressionSinglePlayer::Get()->_allWorlds[1].get();
  session->levelIdx = 0;
  Script("1 press Groups/Hub/Hub/Back\n");
  FinishSceneChange();
  ASSERT_EQ(SceneName(), "Menu");
  EXPECT_EQ(ActiveScreenName(), "Worlds");
  EXPECT_FALSE(Object("Intro")->activeSelf());
  EXPECT_FALSE(session->returnToWorldSelect);
  auto* worlds = Get<Tolvan::UI::SP_UI_ScreenWorldSelect>("WorldSelect/Worlds");
  EXPECT_EQ(worlds->scrollWorldSelect->GetSnapIndex(), 1);
  // And in again.
  Script("1 press Groups/WorldSelect/Worlds/Hub\n");
  FinishSceneChange();
  EXPECT_EQ(SceneName(), "Hub");
  EXPECT_EQ(ActiveScreenName(), "Hub");
}

TEST_F(HubTest, TheCreatureScreensArrowsReportTheFocusedCreature) {
  OpenHub();
  Press("Hub/Hub/Blorin");
  auto* arrows = Get<engine::Animator>("Hub/Blorin/Arrows");
  arrows->SetBool("Active", true);
  Press("Hub/Blorin/Arrows/Next", 4);
  EXPECT_FALSE(arrows->GetBool("Active"));
  const auto* look = SP_HubBlorins::Creature(HubHolder(0));
  ASSERT_NE(look, nullptr);
  const engine::Texture* face = look->_skin.faceTexture.get();
  const std::string value = "Square_" + (face ? face->name() : std::string());
  Press("Hub/Blorin/Arrows/Prev", 4);
  EXPECT_EQ(Count({"CustomBlorin", "Blorin", value}), 2);
  // The arrows come back once the hub camera has reached the next creature.
  Get<SP_UI_ScreenBlorin>("Hub/Blorin")->OnHubCameraInterpolationFinished();
  EXPECT_TRUE(arrows->GetBool("Active"));
}

TEST_F(HubTest, APressedDanceIsDancedToItsSong) {
  OpenHub();
  Press("Hub/Hub/Blorin");
  Press("Hub/Blorin/Dances");
  ASSERT_EQ(ActiveScreenName(), "Dances");
  auto* look = SP_HubBlorins::Creature(HubHolder(0));
  ASSERT_NE(look, nullptr);
  const auto& music = Tolvan::MainSystem::audioManager()->musicPlayed();
  Press("Hub/Dances/List/Content/Wiggle", 4);
  ASSERT_NE(look->_skin.danceAnimClipOverride.get(), nullptr);
  EXPECT_EQ(look->_skin.danceAnimClipOverride->name(), "dance_wiggle");
  EXPECT_TRUE(look->_bodyAnimator->GetBool("dance"));
  EXPECT_EQ(music.back(), "DanceWiggle");
  Press("Hub/Dances/List/Content/Hop", 4);
  EXPECT_EQ(look->_skin.danceAnimClipOverride->name(), "dance_hop");
  EXPECT_EQ(music.back(), "DanceHop");
  // Back on the screen, the current dance is the pressed one.
  Press("Hub/Dances/Back");
  Press("Hub/Blorin/Dances");
  EXPECT_EQ(Get<Tolvan::UI::UI_ToggleGroup>("Hub/Dances/List/Content")->GetActiveIndex(), 1);
}

TEST_F(HubTest, TheHubsDrawerOpensByItsFlapOrASwipeAndShowsTheStickerPopup) {
  OpenHub();
  auto* drawer = Get<Tolvan::UI::UI_SidePanel>("Hub/Hub/Drawer");
  EXPECT_FALSE(drawer->IsOpen());
  EXPECT_FLOAT_EQ(drawer->GetPivot(), 1.0f);
  Press("Hub/Hub/Drawer/Flap", 30);
  EXPECT_TRUE(drawer->IsOpen());
  EXPECT_NEAR(drawer->GetPivot(), 0.0f, 1e-3f);
  // A swipe to the left from the drawer's edge closes it, one to the right opens it again.
  Script("1 touch down 300 360\n2 touch move 200 360\n3 touch move 40 360\n4 touch up 40 360\n");
  engine_.RunFrames(40);
  EXPECT_FALSE(drawer->IsOpen());
  Script("1 touch down 20 360\n2 touch move 100 360\n3 touch move 300 360\n4 touch up 300 360\n");
  engine_.RunFrames(40);
  EXPECT_TRUE(drawer->IsOpen());

  // The sticker: its button appears 3 s after the pop-up opens, and closes the pop-ups 2 s after.
  Press("Hub/Hub/Drawer/Sticker", 2);
  auto* button = Get<engine::Animator>("Hub/Hub/Popups/Sticker/Collect");
  ASSERT_TRUE(Object("Hub/Hub/Popups/Sticker")->activeSelf());
  EXPECT_FALSE(button->GetBool("Enabled"));
  engine_.RunFrames(85);
  EXPECT_FALSE(button->GetBool("Enabled"));
  engine_.RunFrames(10);
  EXPECT_TRUE(button->GetBool("Enabled"));
  Press("Hub/Hub/Popups/Sticker/Collect", 4);
  EXPECT_FALSE(button->GetBool("Enabled"));
  EXPECT_TRUE(Get<engine::Animator>("Hub/Hub/Popups/Sticker/Picture")->GetBool("Trigger"));
  engine_.RunFrames(55);
  EXPECT_TRUE(Object("Hub/Hub/Popups/Sticker")->activeSelf());
  engine_.RunFrames(30);
  EXPECT_FALSE(Object("Hub/Hub/Popups/Sticker")->activeSelf());
}

// The hub's creatures are menu creatures: they stand idle where they are put, nothing of a level's
// walker on them.
TEST_F(HubTest, TheHubsCreaturesStandIdle) {
  OpenHub();
  for (int i = 0; i < 3; ++i) {
    auto* look = SP_HubBlorins::Creature(HubHolder(i));
    if (!look) continue;
    ASSERT_NE(look->GetComponentInChildren<Tolvan::Blorins::BlorinMenu>(true), nullptr) << "holder " << i;
    ASSERT_NE(look->_bodyAnimator.get(), nullptr);
    EXPECT_TRUE(look->_bodyAnimator->GetCurrentAnimatorStateInfo(0).IsName("idle")) << "holder " << i;
    EXPECT_EQ(look->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(look->GetComponent<Tolvan::Blorins::BlorinsWorld::BlorinInGame>(), nullptr);
  }
  ASSERT_NE(SP_HubBlorins::Creature(HubHolder(0)), nullptr);
}

// The selfie's background camera turns a fifth of the way toward the device's attitude, on its
// pitch and yaw; the roll stays level.
TEST_F(HubTest, TheSelfieBackgroundTurnsWithTheDevice) {
  OpenHub();
  engine::Transform* camera = engine::SceneManager::GetActiveScene()->Find("Place")->transform()->Find("SelfieBackgroundCamera");
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(camera->sceneObject()->GetComponent<Tolvan::Blorins::GyroRotation>(), nullptr);
  EXPECT_TRUE(engine::Gyroscope::enabled());
  struct Turn {
    glm::vec3 deviceAxis;
    glm::vec3 euler;  // degrees, the camera's expected angles
  };
  const Turn turns[] = {
      {{1, 0, 0}, {10, 0, 0}},   // the top edge tipped away: the view dips
      {{0, 0, 1}, {0, -10, 0}},  // turned flat on the table: the view swings
      {{0, 1, 0}, {0, 0, 0}},    // rolled: ignored
  };
  for (const Turn& turn : turns) {
    engine::InputState::Current().SetGyroAttitude(glm::angleAxis(glm::radians(50.0f), turn.deviceAxis));
    engine_.RunFrames(1);
    const glm::quat expected = engine::Euler(turn.euler.x, turn.euler.y, turn.euler.z);
    EXPECT_NEAR(std::fabs(glm::dot(camera->rotation(), expected)), 1.0f, 1e-5f)
        << "device axis " << turn.deviceAxis.x << turn.deviceAxis.y << turn.deviceAxis.z;
  }
  engine::InputState::Current().SetGyroAttitude(glm::quat(1, 0, 0, 0));
}

}  // namespace
}  // namespace hubtest
