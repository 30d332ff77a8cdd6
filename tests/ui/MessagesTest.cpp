/*
 * Follows text bubbles from UI_Messages, which owns the active one, through UI_Tutorials and
 * UI_FeedbackMessages up to a real level's display, and then checks that a completed tutorial
 * reaches the save record. The bubble tests build their objects by hand; the last two fixtures
 * need Boot() before anything else. A bubble told to hide lives on for 0.35 seconds and still
 * counts as active, so many frame counts here are chosen to fall on one side of that delay, at
 * thirty frames a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ContentLevel.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "progress/SaveDataBlorinsWorld.h"
#include "progress/SaveHandler.h"
#include "ui/TutorialManager.h"
#include "ui/UI_FeedbackMessages.h"
#include "ui/UI_Message.h"
#include "ui/UI_Message_Tutorials.h"
#include "ui/UI_Messages.h"
#include "ui/UI_Tutorials.h"
#include "ui/framework/UI_Button.h"

namespace {

using namespace Tolvan::UI;
using Tolvan::Blorins::BlorinsWorld::TutorialManager;

// A bubble template: its text and, for the tutorial form, a next button.
engine::SceneObject* BubbleTemplate(const std::string& name, bool tutorial) {
  auto* o = engine::SceneObject::Create(name);
  // The template stays inactive; only the bubbles made from it are meant to be seen.
  o->SetActive(false);
  o->AddComponent<engine::RectTransform>();
  auto* text = engine::SceneObject::Create("Text", o->transform())->AddComponent<engine::Text>();
  // Both forms are held as a UI_Message so that the text field is set in one place. The downcast
  // below is valid only because it sits under the same tutorial flag that chose the derived type.
  UI_Message* message = tutorial ? o->AddComponent<UI_Message_Tutorials>() : o->AddComponent<UI_Message>();
  message->textField = text;
  if (tutorial) {
    auto* next = engine::SceneObject::Create("Next", o->transform());
    next->AddComponent<engine::RectTransform>();
    static_cast<UI_Message_Tutorials*>(message)->nextButton = next->AddComponent<UI_Button>();
  }
  return o;
}

// A menu screen's message manager with its four templates, under a tutorial service.
class MessagesTest : public ::testing::Test {
 protected:
  // Both managers share one object, which is activated only after templates and default parent are
  // set. Plain messages land under "Screen" by default, tutorial bubbles directly under the
  // managers' own object.
  MessagesTest() {
    auto* root = engine::SceneObject::Create("Tutorials");
    root->SetActive(false);
    tutorials = root->AddComponent<UI_Tutorials>();
    messages = root->AddComponent<UI_Messages>();
    messages->innerRightTemplate = BubbleTemplate("InnerRight", false);
    messages->outerLeftTemplate = BubbleTemplate("OuterLeft", false);
    tutorials->_tutorialsTemplate = BubbleTemplate("TutorialBubble", true);
    parent = engine::SceneObject::Create("Screen", root->transform())->transform();
    other = engine::SceneObject::Create("Other", root->transform())->transform();
    // Gives the bubble something to be drawn behind. Without this child a new bubble would have
    // index 0 wherever it was inserted, and the sibling check would prove nothing.
    engine::SceneObject::Create("Sibling", parent);
    messages->defaultParent = parent;
    root->SetActive(true);
  }

  // Looks at direct children only, so bubbles under one parent are not counted for another, and a
  // tutorial bubble is not found under "Screen".
  std::vector<UI_Message*> Bubbles(engine::Transform* under) const {
    std::vector<UI_Message*> found;
    for (int i = 0; i < under->childCount(); ++i)
      if (auto* m = under->GetChild(i)->GetComponent<UI_Message>()) found.push_back(m);
    return found;
  }

  engine::Engine engine_;
  UI_Tutorials* tutorials = nullptr;
  UI_Messages* messages = nullptr;
  engine::Transform* parent = nullptr;
  engine::Transform* other = nullptr;
};

std::string TextOf(UI_Message* m) { return m->textField->text(); }

TEST_F(MessagesTest, ASecondTextGoesIntoTheBubbleAlreadyShown) {
  // A null parent means defaultParent.
  messages->ShowMessage("first", MessageOrientation::InnerRight, nullptr);
  ASSERT_EQ(Bubbles(parent).size(), 1u);
  UI_Message* bubble = Bubbles(parent)[0];
  EXPECT_EQ(TextOf(bubble), "first");
  EXPECT_EQ(bubble->transform()->GetSiblingIndex(), 0) << "drawn behind its siblings";
  messages->ShowMessage("second", MessageOrientation::OuterLeft, other);
  EXPECT_EQ(Bubbles(parent).size(), 1u);
  EXPECT_TRUE(Bubbles(other).empty()) << "the side and parent of the second call are ignored";
  EXPECT_EQ(TextOf(bubble), "second");
  // rfind with position 0 is a prefix test. The bubble still carries the first template's name
  // although the second call asked for OuterLeft.
  EXPECT_EQ(bubble->sceneObject()->name().rfind("InnerRight", 0), 0u);
}

// One delay between hiding a bubble and showing the next text. sameBubble tells whether the old
// bubble is expected to be still there to take that text.
struct HideCase {
  const char* name;
  int framesBeforeShow;
  bool sameBubble;
};

class HiddenBubble : public MessagesTest, public ::testing::WithParamInterface<HideCase> {};

TEST_P(HiddenBubble, TakesANewTextOnlyWhileItIsStillThere) {
  messages->ShowMessage("first", MessageOrientation::InnerRight, nullptr);
  // The Ref turns false once the bubble is destroyed, which a raw pointer could not show.
  engine::Ref<UI_Message> first = Bubbles(parent)[0];
  messages->HideActiveMessage();
  EXPECT_TRUE(messages->IsMessageActive()) << "a hiding bubble is still the active one";
  engine_.RunFrames(GetParam().framesBeforeShow);
  messages->ShowMessage("again", MessageOrientation::InnerRight, nullptr);
  if (GetParam().sameBubble) {
    ASSERT_TRUE(first);
    EXPECT_EQ(TextOf(first.get()), "again");
    // Six frames before the new text and six after make 0.4 seconds since the hide, past the 0.35.
    // The new text therefore neither cancels nor restarts the hiding: "again" disappears with the
    // old bubble.
    engine_.RunFrames(6);
    EXPECT_FALSE(first) << "removed when its 0.35 seconds run out";
    EXPECT_FALSE(messages->IsMessageActive());
  } else {
    // After 12 frames, 0.4 seconds, the old bubble is gone and the manager has to make a new one
    // from the template.
    EXPECT_FALSE(first);
    ASSERT_EQ(Bubbles(parent).size(), 1u);
    EXPECT_EQ(TextOf(Bubbles(parent)[0]), "again");
  }
}

// The cases sit on either side of 0.35 seconds. Their names become part of the test names, where
// gtest allows only letters, digits and underscores, hence 0_2 for 0.2.
INSTANTIATE_TEST_SUITE_P(Delays, HiddenBubble,
                         ::testing::Values(HideCase{"After0_2Seconds", 6, true}, HideCase{"After0_4Seconds", 12, false}),
                         [](const ::testing::TestParamInfo<HideCase>& info) { return info.param.name; });

TEST_F(MessagesTest, TheTutorialBubbleShowsTheTranslatedTermAndItsNextButton) {
  // ShowTutorialMessage takes a term, not a text, so the term must exist in the current language
  // before the call.
  engine::Localization::SetTerm("Tuto/IDS_HELLO", engine::Localization::CurrentLanguageCode(), "Hello there");
  tutorials->ShowTutorialMessage("Tuto/IDS_HELLO", true);
  auto bubbles = Bubbles(tutorials->transform());
  ASSERT_EQ(bubbles.size(), 1u);
  EXPECT_EQ(TextOf(bubbles[0]), "Hello there");
  EXPECT_TRUE(tutorials->IsMessageActive());
  EXPECT_TRUE(tutorials->WaitingForClickMsg());
  tutorials->HideTutorialMessage();
  // Lets the 0.35 seconds run out. Otherwise the next call would write into the hiding bubble,
  // which was shown with a next button.
  engine_.RunFrames(12);
  EXPECT_FALSE(tutorials->IsMessageActive());
  tutorials->ShowTutorialMessage("Tuto/IDS_HELLO", false);
  EXPECT_TRUE(tutorials->IsMessageActive());
  EXPECT_FALSE(tutorials->WaitingForClickMsg()) << "the registry's message steps show no next button";
}

TEST_F(MessagesTest, AHighlightIsRecordedUntilItIsReverted) {
  auto* o = engine::SceneObject::Create("Button", parent);
  o->AddComponent<engine::RectTransform>();
  o->AddComponent<UI_Button>();
  tutorials->HighlightButton(o);
  EXPECT_TRUE(tutorials->WaitingHighlightButtonClick());
  tutorials->RevertHighlight();
  EXPECT_FALSE(tutorials->WaitingHighlightButtonClick());
  // Reverting with nothing highlighted must leave the state as it is.
  tutorials->RevertHighlight();
  EXPECT_FALSE(tutorials->WaitingHighlightButtonClick());
}

TEST_F(MessagesTest, AFeedbackMessageShowsForItsSeconds) {
  auto* feedback = engine::SceneObject::Create("Feedback")->AddComponent<UI_FeedbackMessages>();
  feedback->ui_tutorials = tutorials;
  // The term has no translation set here, as only the bubble's presence is checked and not its
  // text.
  feedback->ShowMessage("Tuto/IDS_WELL_DONE", 2.0f);
  EXPECT_TRUE(tutorials->IsMessageActive());
  // 55 frames are about 1.83 seconds, short of the two asked for. The 20 after that bring it to
  // 2.5, past the two seconds plus the 0.35 of hiding.
  engine_.RunFrames(55);
  EXPECT_TRUE(tutorials->IsMessageActive());
  engine_.RunFrames(20);
  EXPECT_FALSE(tutorials->IsMessageActive());
}

// The game's boot scene brings the save chain with a fresh record.
class TutorialFlags : public leveltest::ContentLevelTest {};

TEST_F(TutorialFlags, ACompletedTutorialIsSetInTheRecordAndSaved) {
  Boot();
  using Record = Tolvan::Blorins::BlorinsWorld::SaveData::V0::SaveDataBlorinsWorld;
  Record* record = Tolvan::SaveData::SaveHandler::GetSaveData<Record>();
  ASSERT_NE(record, nullptr);
  TutorialManager* manager = TutorialManager::Get();
  EXPECT_FALSE(manager->IsTutorialCompleted(TutorialManager::InGameTutorialID::Fan));
  // Collects the paths before returning, so the caller can delete the files without disturbing a
  // directory walk in progress.
  auto files = [this] {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_))
      if (entry.is_regular_file()) found.push_back(entry.path());
    return found;
  };
  // Clears away whatever booting has written. A file found at the end can then only have been
  // written after this point, by the save that CompleteTutorial sets off.
  for (const auto& file : files()) std::filesystem::remove(file);
  manager->CompleteTutorial(TutorialManager::InGameTutorialID::Fan);
  // Fan's flag is at index 2 of the status list in the record.
  EXPECT_TRUE(record->userStats.inGameTutorialStatus[2]);
  EXPECT_TRUE(manager->IsTutorialCompleted(TutorialManager::InGameTutorialID::Fan));
  // Hub tutorials have an enum of their own; completing an in-game one must not mark them, nor its
  // neighbours.
  EXPECT_FALSE(manager->IsTutorialCompleted(TutorialManager::HubTutorialID::ScrollCamera));
  EXPECT_FALSE(manager->IsTutorialCompleted(TutorialManager::InGameTutorialID::Block));
  engine_.RunFrames(2);
  EXPECT_FALSE(files().empty()) << "the flag is saved at once";
}

}  // namespace

// A level's heads-up display carries the feedback bubbles: the one the game reaches as the scene's
// singleton shows the assistant's bubble on the display's tutorial panel for its seconds of game time.
class FeedbackInLevel : public leveltest::ContentLevelTest {};

TEST_F(FeedbackInLevel, TheLevelsFeedbackBubbleShowsTheTermForItsSeconds) {
  Boot();
  ASSERT_TRUE(engine::SceneManager::LoadScene("Move_03"));
  engine_.RunFrames(1);
  UI_FeedbackMessages* feedback = UI_FeedbackMessages::Get();
  ASSERT_NE(feedback, nullptr);
  EXPECT_EQ(feedback->sceneObject()->name(), "Messages") << "the display's own, not one made on demand";
  UI_Tutorials* panel = feedback->ui_tutorials.get();
  ASSERT_NE(panel, nullptr);
  // The level's own hint has to go first. While it is up, a new message would be written into its
  // bubble and disappear on the hint's schedule, so the duration measured below would be wrong.
  ASSERT_TRUE(RunSecondsUntil([panel] { return !panel->IsMessageActive(); }, 20.0f)) << "the level's hint never went";

  engine::Localization::SetTerm("Gameplay/IDS_FEEDBACK_TEST", engine::Localization::CurrentLanguageCode(), "Nice one");
  feedback->ShowMessage("Gameplay/IDS_FEEDBACK_TEST", 2.0f);
  // Game time is read right after the call and before the next frame, so the measured span starts
  // with the message.
  const float shownAt = engine::Time::time();
  engine_.RunFrames(1);
  ASSERT_TRUE(panel->IsMessageActive());
  std::vector<std::string> texts;
  for (auto* m : panel->GetComponentsInChildren<UI_Message>(false)) texts.push_back(TextOf(m));
  // Comparing the whole list also checks that there is exactly one bubble.
  EXPECT_EQ(texts, std::vector<std::string>{"Nice one"});
  ASSERT_TRUE(RunSecondsUntil([panel] { return !panel->IsMessageActive(); }, 5.0f));
  // The tolerance of 0.1 seconds is three frames, room for the whole frames in which the wait is
  // measured.
  EXPECT_NEAR(engine::Time::time() - shownAt, 2.35f, 0.1f) << "two seconds shown, then the bubble's hiding delay";
}
