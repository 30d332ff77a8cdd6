/*
 * Fills one score row from a sprite and a signed number. Initialise splits the number in two: the
 * sign becomes a picture and the size becomes text. Each of the three widgets is optional and is
 * skipped when unset.
 */
#include "ui/SP_UI_YouWin_ScoreStatsItem.h"

#include <cmath>

#include "engine/data/Reflector.h"
#include "engine/ui/Graphic.h"
#include "level/FinishingGameSubstate.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_YouWin_ScoreStatsItem)

SP_UI_YouWin_ScoreStatsItem::SP_UI_YouWin_ScoreStatsItem() = default;
SP_UI_YouWin_ScoreStatsItem::~SP_UI_YouWin_ScoreStatsItem() = default;

void SP_UI_YouWin_ScoreStatsItem::Reflect(engine::Reflector& r) {
  r.Field("image", &SP_UI_YouWin_ScoreStatsItem::image);
  r.Field("signImage", &SP_UI_YouWin_ScoreStatsItem::signImage);
  r.Field("text", &SP_UI_YouWin_ScoreStatsItem::text);
  r.Field("positiveSprite", &SP_UI_YouWin_ScoreStatsItem::positiveSprite);
  r.Field("negativeSprite", &SP_UI_YouWin_ScoreStatsItem::negativeSprite);
}

void SP_UI_YouWin_ScoreStatsItem::Initialise(engine::Object* imageToSet, float score) {
  if (engine::Image* icon = image.get()) {
    icon->sprite = imageToSet;
    // The sprite is a plain field, so the image has to be told that it must be redrawn.
    icon->SetAllDirty();
  }
  if (engine::Image* sign = signImage.get()) {
    // Zero counts as positive. A score of -20 gets the negative sprite and the text for 20, so the
    // minus is not shown twice.
    sign->sprite = score >= 0.0f ? positiveSprite : negativeSprite;
    sign->SetAllDirty();
  }
  if (engine::Text* label = text.get()) label->SetText(FinishingGameSubstate::FloatText(std::fabs(score)));
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
