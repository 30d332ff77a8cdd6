/*
 * Checks the screens that end a level: the score count with its rows, digits and best-score badge,
 * and the two lose screens. Each fixture first creates a session, and the screens take their level
 * number and score from it when activated, so a test fills in the session, activates the screen,
 * steps frames and reads back what is shown. The score count is a timed sequence, and the frame
 * counts, thirty to a second, pick moments before, during and after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Localize.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/DontDestroy.h"
#include "input/InputManager.h"
#include "input/InputMap.h"
#include "level/GameSessionSinglePlayer.h"
#include "ui/LoseUI.h"
#include "ui/LoseUIBase.h"
#include "ui/SP_UI_Score.h"
#include "ui/SP_UI_YouWin_ScoreStatsItem.h"
#include "ui/ScoreDigitsUI.h"
#include "ui/framework/FadeUI.h"

namespace {

using namespace Tolvan::Blorins::BlorinsWorld;
using namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI;

// The RectTransform is needed as well as the text: the digit row moves its digits through it.
engine::Text* AddText(const std::string& name, engine::Transform* parent) {
  auto* o = engine::SceneObject::Create(name, parent);
  o->AddComponent<engine::RectTransform>();
  return o->AddComponent<engine::Text>();
}

// A session with a won level's score, and the win score screen laid out as its scene data does:
// a digit row, a row template and a best-score badge.
class ScoreScreenTest : public ::testing::Test {
 protected:
  ScoreScreenTest() {
    auto* kept = engine::SceneObject::Create("Kept");
    kept->AddComponent<::Tolvan::DontDestroy>();
    session_ = kept->AddComponent<GameSessionSinglePlayer>();
    // The index counts from zero, so the screens show this level as "5".
    session_->levelIdx = 4;
    // Plain scene objects serve as sprites, since all a test needs is a name to recognise in an
    // image. Entries 0 to 4 are the icons of the score parts; 5 and 6 are the signs.
    for (const char* name : {"blorin", "seed", "virus", "time", "perfect", "plus", "minus"})
      sprites_.push_back(engine::SceneObject::Create(name));

    auto* screenObject = engine::SceneObject::Create("YouWin");
    // Stays inactive until a test has set the score, as activation is what starts the count.
    screenObject->SetActive(false);
    screenObject->AddComponent<engine::RectTransform>();
    screen_ = screenObject->AddComponent<SP_UI_Score>();
    auto* digitsObject = engine::SceneObject::Create("Digits", screenObject->transform());
    digitsObject->AddComponent<engine::RectTransform>();
    digits_ = digitsObject->AddComponent<ScoreDigitsUI>();
    // Index 0 is the units digit. Four slots allow for totals of up to four digits.
    for (int i = 0; i < 4; ++i) digits_->digits.emplace_back(AddText("D" + std::to_string(i), digitsObject->transform()));
    auto* levelParent = engine::SceneObject::Create("Level", screenObject->transform());
    levelText_ = AddText("LevelTxt", levelParent->transform());
    levelText_->sceneObject()->AddComponent<engine::LocalizationParams>();
    auto* stats = engine::SceneObject::Create("Stats", screenObject->transform());
    auto* row = engine::SceneObject::Create("Row", screenObject->transform());
    // The template hangs beside "Stats", not in it, and stays inactive. The rows of the count are
    // separate objects made from it.
    row->SetActive(false);
    row->AddComponent<engine::RectTransform>();
    auto* item = row->AddComponent<SP_UI_YouWin_ScoreStatsItem>();
    item->image = AddText("Icon", row->transform())->sceneObject()->AddComponent<engine::Image>();
    item->signImage = engine::SceneObject::Create("Sign", row->transform())->AddComponent<engine::Image>();
    item->text = AddText("Points", row->transform());
    item->positiveSprite = sprites_[5];
    item->negativeSprite = sprites_[6];
    auto* badge = engine::SceneObject::Create("Badge", screenObject->transform());
    screen_->totalScoreDigits = digits_;
    screen_->levelTxt = levelText_;
    screen_->statsTemplate = row;
    screen_->statsParent = stats->transform();
    screen_->bestScoreAnimator = badge->AddComponent<engine::Animator>();
    screen_->blorinSprite = sprites_[0];
    screen_->seedSprite = sprites_[1];
    screen_->virusSprite = sprites_[2];
    screen_->timeSprite = sprites_[3];
    screen_->perfectSprite = sprites_[4];
  }

  // Puts the number together by prepending, because the digits are stored from the units up. For
  // 280 the slots hold "0", "8", "2" and "", and the empty slot adds nothing.
  std::string Shown() const {
    std::string shown;
    for (auto& d : digits_->digits) shown = d->text() + shown;
    return shown;
  }

  // What a player would see of one row, with images reduced to sprite names. The defaulted
  // comparison lets a whole list of rows be checked at once.
  struct Row {
    std::string points;
    std::string icon;
    std::string sign;
    bool operator==(const Row&) const = default;
  };
  // Reads the rows in the order in which the screen created them, which is also the order of the
  // count.
  std::vector<Row> Rows() const {
    std::vector<Row> rows;
    for (auto& rect : screen_->instantiatedTransforms) {
      auto* item = rect->GetComponent<SP_UI_YouWin_ScoreStatsItem>();
      // An image holds its sprite as a general object. The cast gives null for an unset sprite or
      // one of another type, and the row then reads "none" instead of crashing.
      auto name = [](const engine::Ref<engine::Object>& o) {
        auto* s = dynamic_cast<engine::SceneObject*>(o.get());
        return s ? s->name() : std::string("none");
      };
      rows.push_back({item->text->text(), name(item->image->sprite), name(item->signImage->sprite)});
    }
    return rows;
  }
  bool BadgeShown() const { return screen_->bestScoreAnimator->sceneObject()->activeSelf(); }

  engine::Engine engine_;
  GameSession* session_ = nullptr;
  std::vector<engine::SceneObject*> sprites_;
  SP_UI_Score* screen_ = nullptr;
  ScoreDigitsUI* digits_ = nullptr;
  engine::Text* levelText_ = nullptr;
};

TEST_F(ScoreScreenTest, CountsEachPartUpInItsOwnRowAndEndsOnTheTotal) {
  // 200 + 20 + 100 + 0 - 40 = 280. The running total climbs to 320 before the negative part brings
  // it down.
  session_->score = Score{200, 20, 100, 0, -40};
  session_->prevLevelBestScore = 0;
  screen_->sceneObject()->SetActive(true);
  engine_.Step();
  EXPECT_FALSE(digits_->sceneObject()->activeSelf()) << "the digits wait for the first part";
  EXPECT_EQ(levelText_->GetComponent<engine::LocalizationParams>()->GetParameterValue("num_level"), "5");
  // With the single step above this makes 88 frames, about 2.93 seconds, and there is still no
  // row. The six frames that follow reach 3.13 seconds, so the two checks enclose the opening
  // pause from both sides.
  engine_.RunFrames(87);
  EXPECT_TRUE(Rows().empty());
  EXPECT_FALSE(BadgeShown());

  // The creature row, counted at 1000 points a second: 200 points take 6 frames.
  engine_.RunFrames(6);
  EXPECT_TRUE(digits_->sceneObject()->activeSelf());
  ASSERT_EQ(Rows().size(), 1u);
  // Long enough for the first count to end, yet before the second part adds to it, so the total is
  // exactly 200.
  engine_.RunFrames(10);
  EXPECT_EQ(screen_->totalScore, 200);
  EXPECT_EQ(Shown(), "200");

  std::vector<int> totals;
  // Twenty seconds of frames, more than the whole sequence needs. Only changes of the total are
  // recorded, which keeps the passing peak of 320 available for the check below.
  for (int frame = 0; frame < 30 * 20; ++frame) {
    engine_.Step();
    if (totals.empty() || totals.back() != screen_->totalScore) totals.push_back(screen_->totalScore);
  }
  // The fourth part is zero and gets no row. The time row shows 40 without a sign in its text, as
  // the minus is an image.
  EXPECT_EQ(Rows(), (std::vector<Row>{{"200", "blorin", "plus"}, {"20", "seed", "plus"}, {"100", "virus", "plus"},
                                      {"40", "time", "minus"}}));
  EXPECT_EQ(screen_->totalScore, 280);
  EXPECT_EQ(Shown(), "280");
  // The time part counts down from 320.
  EXPECT_NE(std::find(totals.begin(), totals.end(), 320), totals.end());
  EXPECT_EQ(screen_->spawnedStats, 4);
  // Each further row pushed the rows above it up.
  EXPECT_GT(screen_->instantiatedTransforms[0]->anchoredPosition().y,
            screen_->instantiatedTransforms[1]->anchoredPosition().y);
  // 280 beats the stored best of 0.
  EXPECT_TRUE(BadgeShown());
  EXPECT_TRUE(screen_->newBestScoreIsThis);
}

// A stored best to set against the fixed final total of 120, and whether the badge is then due.
struct BestCase {
  const char* name;
  std::int32_t prevBest;
  bool badge;
};

class BestScoreBadge : public ScoreScreenTest, public ::testing::WithParamInterface<BestCase> {};

TEST_P(BestScoreBadge, ShowsOnlyAfterTheCountForAScoreAboveTheStoredBest) {
  // 150 - 30 = 120, reached from above. During the count the total passes 150, so a badge decided
  // too early could be granted for a score that does not last.
  session_->score = Score{150, 0, 0, 0, -30};
  session_->prevLevelBestScore = GetParam().prevBest;
  screen_->sceneObject()->SetActive(true);
  // Six seconds in, the sequence is still running and the badge must be hidden even in the case
  // that earns it. Another six seconds see it finished.
  engine_.RunFrames(180);
  EXPECT_FALSE(BadgeShown()) << "not before the count has ended";
  engine_.RunFrames(180);
  EXPECT_EQ(screen_->totalScore, 120);
  EXPECT_EQ(Rows(), (std::vector<Row>{{"150", "blorin", "plus"}, {"30", "time", "minus"}}));
  EXPECT_EQ(BadgeShown(), GetParam().badge);
  EXPECT_EQ(screen_->newBestScoreIsThis, GetParam().badge);
}

// 119 and 120 lie on either side of the limit: a score equal to the stored best is not a new best.
INSTANTIATE_TEST_SUITE_P(Results, BestScoreBadge,
                         ::testing::Values(BestCase{"NewBest", 119, true}, BestCase{"EqualToTheBest", 120, false},
                                           BestCase{"LowerThanTheBest", 500, false}),
                         [](const ::testing::TestParamInfo<BestCase>& info) { return info.param.name; });

TEST_F(ScoreScreenTest, AZeroCreaturePartStillGetsItsRow) {
  // Zero parts are normally left out, but the creature part is shown regardless, so an empty
  // result still has one row and a "0". A total of 0 does not exceed the stored 0, hence no badge.
  session_->score = Score{0, 0, 0, 0, 0};
  session_->prevLevelBestScore = 0;
  screen_->sceneObject()->SetActive(true);
  engine_.RunFrames(300);
  EXPECT_EQ(Rows(), (std::vector<Row>{{"0", "blorin", "plus"}}));
  EXPECT_EQ(Shown(), "0");
  EXPECT_FALSE(BadgeShown());
}

TEST(ScoreDigits, StayCentredWhateverTheirNumber) {
  engine::Engine engine;
  auto* o = engine::SceneObject::Create("Digits");
  auto* digits = o->AddComponent<ScoreDigitsUI>();
  for (int i = 0; i < 4; ++i) digits->digits.emplace_back(AddText("D" + std::to_string(i), o->transform()));
  auto x = [&](int i) { return digits->digits[size_t(i)]->GetComponent<engine::RectTransform>()->anchoredPosition().x; };
  // Three digits 90 apart are centred on zero: the units at 90 on the right, the tens at 0, the
  // hundreds at -90. The fourth slot is blanked and does not count towards the centring.
  digits->SetDigits("280");
  EXPECT_EQ(digits->digits[0]->text(), "0");
  EXPECT_EQ(digits->digits[2]->text(), "2");
  EXPECT_EQ(digits->digits[3]->text(), "");
  EXPECT_FLOAT_EQ(x(0), 90.0f);
  EXPECT_FLOAT_EQ(x(1), 0.0f);
  EXPECT_FLOAT_EQ(x(2), -90.0f);
  // A shorter number is centred afresh, so the units digit moves from 90 back to 0. The stored
  // count follows the digits in use, not the four slots.
  digits->SetDigits("7");
  EXPECT_FLOAT_EQ(x(0), 0.0f);
  EXPECT_EQ(digits->storedDigitCount, 1);
}

// The lose screen over a session on its fifth level, with the input service switched off as it is
// at the end of a level.
class LoseScreenTest : public ::testing::Test {
 protected:
  LoseScreenTest() {
    auto* kept = engine::SceneObject::Create("Kept");
    kept->AddComponent<::Tolvan::DontDestroy>();
    session_ = kept->AddComponent<GameSessionSinglePlayer>();
    session_->levelIdx = 4;
    auto* inputObject = engine::SceneObject::Create("Input");
    // Inactive until the input map is assigned, so the manager does not start without one.
    inputObject->SetActive(false);
    input_ = inputObject->AddComponent<Tolvan::InputMapping::InputManager>();
    input_->_inputMap = &map_;
    inputObject->SetActive(true);
    // Off before each test, so that input found enabled later must have been switched on by the
    // screen.
    input_->EnableInput(false);
  }

  engine::Engine engine_;
  Tolvan::InputMapping::InputMap map_;
  GameSession* session_ = nullptr;
  Tolvan::InputMapping::InputManager* input_ = nullptr;
};

TEST_F(LoseScreenTest, ShowsTheLevelNumberGivesTheButtonsTheInputAndFades) {
  auto* o = engine::SceneObject::Create("YouLose");
  o->SetActive(false);
  o->AddComponent<engine::RectTransform>();
  o->AddComponent<engine::CanvasGroup>();
  auto* fader = o->AddComponent<::Tolvan::FadeUI>();
  auto* lose = o->AddComponent<LoseUI>();
  lose->levelTxt = AddText("LevelTxt", o->transform());
  lose->levelTxt->sceneObject()->AddComponent<engine::LocalizationParams>();
  o->SetActive(true);
  // Checked before any frame has run: activation alone gives the input back and sets the level
  // number.
  EXPECT_TRUE(input_->IsInputEnabled());
  EXPECT_EQ(lose->levelTxt->GetComponent<engine::LocalizationParams>()->GetParameterValue("num_level"), "5");
  // One second is enough for the fade to reach full opacity, and the same again after FadeOut for
  // it to reach zero.
  engine_.RunFrames(30);
  EXPECT_FLOAT_EQ(fader->GetAlpha(), 1.0f);
  lose->FadeOut();
  engine_.RunFrames(30);
  EXPECT_FLOAT_EQ(fader->GetAlpha(), 0.0f);
}

TEST_F(LoseScreenTest, ThePlainLoseScreenOnlySetsTheLevelNumber) {
  auto* o = engine::SceneObject::Create("YouLose");
  o->SetActive(false);
  // The base screen works without a CanvasGroup or FadeUI, so none is added.
  auto* lose = o->AddComponent<LoseUIBase>();
  lose->levelTxt = AddText("LevelTxt", o->transform());
  lose->levelTxt->sceneObject()->AddComponent<engine::LocalizationParams>();
  o->SetActive(true);
  EXPECT_EQ(lose->levelTxt->GetComponent<engine::LocalizationParams>()->GetParameterValue("num_level"), "5");
  // Unlike LoseUI, the base leaves the input as it found it, here switched off by the fixture.
  EXPECT_FALSE(input_->IsInputEnabled());
}

}  // namespace
