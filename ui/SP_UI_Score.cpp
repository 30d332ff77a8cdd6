/*
 * Runs the count-up on the win screen. Start sets the header and hides the best-score badge;
 * CoShowScore then takes the session's score part by part, and CoAddPart adds a row for each and
 * waits until its points are counted. The parts share scoreToSum, which holds the points still to
 * count, and spawnedStats, which tells MoveStatsUp how many older rows to push up. Once all parts
 * are in, the total is drawn a last time and compared with the previous best.
 */
#include "ui/SP_UI_Score.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Localize.h"
#include "engine/ui/RectTransform.h"
#include "level/GameSession.h"
#include "level/LevelConfig.h"
#include "ui/SP_UI_YouWin_ScoreStatsItem.h"
#include "ui/SceneSearch.h"
#include "ui/ScoreDigitsUI.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_Score)

SP_UI_Score::SP_UI_Score() = default;
SP_UI_Score::~SP_UI_Score() = default;

void SP_UI_Score::Reflect(engine::Reflector& r) {
  // The base registers its own fields first, so the inherited settings load along with these.
  ScoreUIBase::Reflect(r);
  r.Field("levelTxt", &SP_UI_Score::levelTxt);
  r.Field("winLoseLocalize", &SP_UI_Score::winLoseLocalize);
  r.Field("winLoseAnimator", &SP_UI_Score::winLoseAnimator);
  r.Field("totalScoreDigits", &SP_UI_Score::totalScoreDigits);
  r.Field("bestScoreAnimator", &SP_UI_Score::bestScoreAnimator);
  r.Field("statsTemplate", &SP_UI_Score::statsTemplate);
  r.Field("statsAnimator", &SP_UI_Score::statsAnimator);
  r.Field("statsParent", &SP_UI_Score::statsParent);
  r.Field("blorinSprite", &SP_UI_Score::blorinSprite);
  r.Field("seedSprite", &SP_UI_Score::seedSprite);
  r.Field("virusSprite", &SP_UI_Score::virusSprite);
  r.Field("timeSprite", &SP_UI_Score::timeSprite);
  r.Field("perfectSprite", &SP_UI_Score::perfectSprite);
  r.Field("distance", &SP_UI_Score::distance);
  r.Field("moveSpeed", &SP_UI_Score::moveSpeed);
  r.Field("localizePerfect", &SP_UI_Score::localizePerfect);
  r.Field("localizeGoodJob", &SP_UI_Score::localizeGoodJob);
}

void SP_UI_Score::Start() {
  PrepareHeader();
  instantiatedTransforms.clear();
  if (engine::Animator* stats = statsAnimator.get()) stats->SetBool(ANIM_BOOL_ENABLED, true);
  // The badge stays hidden until HandleBestScore finds a new best and switches it on again.
  if (engine::Animator* badge = bestScoreAnimator.get()) badge->sceneObject()->SetActive(false);
  ScoreUIBase::Start();
}

// Endless play is tested first, so it gets the good-job text even when the score has a perfect
// bonus. A win that is neither endless nor perfect keeps the text already set on the header.
void SP_UI_Score::PrepareHeader() {
  const LevelConfig* config = FindInActiveScene<LevelConfig>();
  const GameSession* session = NonPersistentSingleton<GameSession>::Get();
  if (config && config->_endlessBlorins) {
    if (engine::Localize* header = winLoseLocalize.get()) header->SetTerm(localizeGoodJob);
    // Hides the label's parent, so whatever else sits under that parent disappears with the
    // number.
    if (engine::Text* level = levelTxt.get())
      if (engine::Transform* parent = level->transform()->parent()) parent->sceneObject()->SetActive(false);
  } else if (session && session->score.perfect > 0) {
    if (engine::Localize* header = winLoseLocalize.get()) header->SetTerm(localizePerfect);
    if (engine::Animator* animator = winLoseAnimator.get()) animator->SetBool(ANIM_BOOL_BOUNCE, true);
  }
  engine::Text* level = levelTxt.get();
  auto* params = level ? level->GetComponent<engine::LocalizationParams>() : nullptr;
  // levelIdx counts from 0 and the player sees numbers from 1: index 4 is shown as level 5.
  if (params && session) params->SetParameterValue(LOCPARAM_NUMLEVEL, std::to_string(session->levelIdx + 1));
}

engine::Routine SP_UI_Score::CoShowScore() {
  totalScore = 0;
  spawnedStats = 0;
  ScoreDigitsUI* digits = totalScoreDigits.get();
  if (digits) {
    digits->SetDigits("0");
    digits->sceneObject()->SetActive(false);
  }
  co_await engine::Wait::Seconds{timeBeforeCount};
  // The reference is read again because the digits object may have been destroyed during the wait.
  if ((digits = totalScoreDigits.get())) digits->sceneObject()->SetActive(true);
  const GameSession* session = NonPersistentSingleton<GameSession>::Get();
  // Works on a copy, so the parts stay consistent over the many frames of the count. Without a
  // session, a default Score is counted.
  const Score score = session ? session->score : Score{};
  // The creature row appears even at 0 points and has no older rows to move. The later parts are
  // skipped when empty, so the list has no blank rows.
  co_await CoAddPart(blorinSprite.get(), score.blorins, false);
  if (score.seeds > 0) co_await CoAddPart(seedSprite.get(), score.seeds, true);
  if (score.killedViruses > 0) co_await CoAddPart(virusSprite.get(), score.killedViruses, true);
  if (score.perfect > 0) co_await CoAddPart(perfectSprite.get(), score.perfect, true);
  // Tested against 0 rather than for a positive value, because the time part can be negative and
  // must then still be shown and subtracted.
  if (score.extraSeconds != 0) co_await CoAddPart(timeSprite.get(), score.extraSeconds, true);
  ShowTotal();
  HandleBestScore();
}

engine::Routine SP_UI_Score::CoAddPart(engine::Object* sprite, std::int32_t score, bool moveRows) {
  // The move is started but not awaited, so rows slide while the points count. spawnedStats is
  // passed before the new row is added, so the new row stays put: for the third row it is 2, and
  // rows 0 and 1 rise.
  if (moveRows) StartRoutine(MoveStatsUp(distance, spawnedStats));
  InstantiateStatsTemplate(statsTemplate.get(), sprite, static_cast<float>(score));
  co_await CoAddSubscore(score);
}

void SP_UI_Score::InstantiateStatsTemplate(engine::SceneObject* rowTemplate, engine::Object* sprite, float score) {
  // A screen without its row template still counts; it shows no rows.
  if (rowTemplate) {
    engine::SceneObject* row = engine::Instantiate(rowTemplate, statsParent.get());
    row->SetActive(true);
    instantiatedTransforms.emplace_back(row->GetComponent<engine::RectTransform>());
    if (auto* item = row->GetComponent<SP_UI_YouWin_ScoreStatsItem>()) item->Initialise(sprite, score);
  }
  // Counts the part even when no row was made; MoveStatsUp limits its loop to the rows that exist.
  ++spawnedStats;
}

// Hands the points over in scoreToSum and waits for them to be used up. The sign picks the test:
// 50 is done at 0 or below, -20 at 0 or above. With the first test alone, -20 would finish at
// once. A score of 0 passes without counting.
engine::Routine SP_UI_Score::CoAddSubscore(std::int32_t score) {
  scoreToSum = score;
  if (score >= 0) {
    auto counted = engine::Wait::Until{[this] { return scoreToSum <= 0; }};
    co_await std::move(counted);
  } else {
    auto counted = engine::Wait::Until{[this] { return scoreToSum >= 0; }};
    co_await std::move(counted);
  }
  co_await engine::Wait::Seconds{timeBetweenScores};
}

engine::Routine SP_UI_Score::MoveStatsUp(float moveDistance, std::int32_t itemsToMove) {
  if (instantiatedTransforms.empty() || !instantiatedTransforms.front()) co_return;
  // The first row is the gauge for the whole move, so itemsToMove has to be at least 1 for the
  // loop to progress. The creature row, counted before the first move, ensures that.
  const float y0 = instantiatedTransforms.front()->anchoredPosition().y;
  // A move that cannot progress (no speed) would never end.
  if (moveSpeed <= 0.0f) co_return;
  // Rows can be destroyed between frames, so the first is checked on each pass and the others
  // before they are moved.
  while (instantiatedTransforms.front() && instantiatedTransforms.front()->anchoredPosition().y < y0 + moveDistance) {
    const float step = engine::Time::deltaTime() * moveSpeed;
    const auto count = std::min<size_t>(static_cast<size_t>(std::max(itemsToMove, 0)), instantiatedTransforms.size());
    for (size_t i = 0; i < count; ++i)
      if (engine::RectTransform* row = instantiatedTransforms[i].get())
        row->SetAnchoredPosition(row->anchoredPosition() + glm::vec2(0.0f, step));
    co_await engine::Wait::NextFrame{};
  }
}

void SP_UI_Score::HandleBestScore() {
  const GameSession* session = NonPersistentSingleton<GameSession>::Get();
  if (!session) return;
  // A tie is not a new best: with 500 stored, 500 leaves the badge hidden and 501 shows it. The
  // comparison uses the session's total, not the animated totalScore.
  newBestScoreIsThis = session->prevLevelBestScore < session->score.GetTotal();
  if (!newBestScoreIsThis) return;
  if (engine::Animator* badge = bestScoreAnimator.get()) {
    badge->sceneObject()->SetActive(true);
    badge->SetTrigger(ANIM_TRIGGER_TRIGGER);
  }
}

void SP_UI_Score::OnTotalScoreChanged() { ShowTotal(); }

void SP_UI_Score::ShowTotal() {
  if (ScoreDigitsUI* digits = totalScoreDigits.get()) digits->SetDigits(std::to_string(totalScore));
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
