#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Reflector;
class Text;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// One row of the score screen: the part's icon, its sign and its points.
class SP_UI_YouWin_ScoreStatsItem : public engine::Behaviour {
  ENGINE_TYPE(SP_UI_YouWin_ScoreStatsItem, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  SP_UI_YouWin_ScoreStatsItem();
  ~SP_UI_YouWin_ScoreStatsItem() override;

  void Initialise(engine::Object* imageToSet, float score);

  engine::Ref<engine::Image> image;
  engine::Ref<engine::Image> signImage;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Object> positiveSprite;
  engine::Ref<engine::Object> negativeSprite;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
