/*
 * Gives trap widgets their shared base: a lookup of the level's control registry and the tinting
 * of their images. The colour is looked up by controlIdx, so that index has to be set before
 * Initialise runs.
 */
#include "ui/controls/SP_UI_InGame_Control.h"

#include "engine/data/Reflector.h"
#include "framework/core/NonPersistentSingleton.h"
#include "level/BlorinsLevel.h"
#include "level/LevelCommon.h"
#include "traps/base/PlayerColors.h"
#include "traps/controls/LevelControls.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_InGame_Control)

void SP_UI_InGame_Control::Reflect(engine::Reflector& r) {
  r.Field("controlIdx", &SP_UI_InGame_Control::controlIdx);
  r.Field("coloredImages", &SP_UI_InGame_Control::coloredImages);
}

// Each link of the chain may be missing, so callers must check the result for null.
LevelControls* SP_UI_InGame_Control::Registry() {
  BlorinsLevel* level = NonPersistentSingleton<BlorinsLevel>::Get();
  LevelCommon* common = level ? level->levelCommon() : nullptr;
  return common ? common->levelControls() : nullptr;
}

void SP_UI_InGame_Control::Initialise(int) {
  LevelControls* controls = Registry();
  PlayerColors* colors = controls ? controls->GetPlayerColors() : nullptr;
  // Without the level's colours the widget keeps its template's.
  if (!colors) return;
  const glm::vec4 color = colors->ClientColor(controlIdx);
  for (const auto& image : coloredImages) {
    if (!image) continue;
    image->color = color;
    // The colour is carried in the vertices, so they have to be rebuilt for it to show.
    image->SetVerticesDirty();
  }
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
