/*
 * Declares the win screen's scene references, its tuning values and the steps of the count. The
 * references are filled from data through Reflect and may be unset, so the methods check them
 * before use. CoShowScore and OnTotalScoreChanged override hooks of ScoreUIBase, which also holds
 * the running total.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "level/ScoreUIBase.h"

class ScoreDigitsUI;

namespace engine {
class Animator;
class Localize;
class Object;
class RectTransform;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The win score screen. Switched on by the UI root when the level is won, it counts the session's
// score up one row per part and marks a new best against the best stored before this result.
class SP_UI_Score : public ScoreUIBase {
  ENGINE_TYPE(SP_UI_Score, ScoreUIBase)

  static constexpr const char* ANIM_BOOL_BOUNCE = "Bounce";
  static constexpr const char* ANIM_TRIGGER_TRIGGER = "Trigger";
  static constexpr const char* ANIM_BOOL_ENABLED = "Enabled";
  static constexpr const char* LOCPARAM_NUMLEVEL = "num_level";

  static void Reflect(engine::Reflector& r);

  SP_UI_Score();
  ~SP_UI_Score() override;

  engine::Routine CoShowScore() override;
  void PrepareHeader();
  // The parameter hides the member of the same name, so the body uses the row template it is
  // given.
  void InstantiateStatsTemplate(engine::SceneObject* statsTemplate, engine::Object* sprite, float score);
  engine::Routine CoAddSubscore(std::int32_t score);
  engine::Routine MoveStatsUp(float distance, std::int32_t itemsToMove);
  void HandleBestScore();

  engine::Ref<engine::Text> levelTxt;
  engine::Ref<engine::Localize> winLoseLocalize;
  engine::Ref<engine::Animator> winLoseAnimator;
  engine::Ref<ScoreDigitsUI> totalScoreDigits;
  engine::Ref<engine::Animator> bestScoreAnimator;
  engine::Ref<engine::SceneObject> statsTemplate;
  engine::Ref<engine::Animator> statsAnimator;
  engine::Ref<engine::Transform> statsParent;
  // Rows in the order they were added, oldest first; MoveStatsUp relies on that order to leave the
  // newest in place.
  std::vector<engine::Ref<engine::RectTransform>> instantiatedTransforms;
  engine::Ref<engine::Object> blorinSprite;
  engine::Ref<engine::Object> seedSprite;
  engine::Ref<engine::Object> virusSprite;
  engine::Ref<engine::Object> timeSprite;
  engine::Ref<engine::Object> perfectSprite;
  // How far older rows rise for a new one, in anchored-position units.
  float distance = 100.0f;
  // Units per second: with the defaults, a move of 100 takes about 10 seconds.
  float moveSpeed = 10.0f;
  // Parts counted so far, which exceeds the number of rows when there is no template.
  std::int32_t spawnedStats = 0;
  std::string localizePerfect = "Gameplay/IDS_WINSCENE_PERFECT";
  std::string localizeGoodJob = "Gameplay/IDS_WINSCENE_GOODJOB";

 protected:
  void Start() override;
  void OnTotalScoreChanged() override;

 private:
  void ShowTotal();
  engine::Routine CoAddPart(engine::Object* sprite, std::int32_t score, bool moveRows);
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
