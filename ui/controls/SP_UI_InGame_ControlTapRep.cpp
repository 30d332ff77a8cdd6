/*
 * Adds a spinning icon to the tap button. Initialise picks the fan to follow, and Update copies
 * that fan's tap frequency, scaled, into the animator's speed; the taps themselves still go out
 * through the base class.
 */
#include "ui/controls/SP_UI_InGame_ControlTapRep.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "traps/fan/TrapFan.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_InGame_ControlTapRep)

void SP_UI_InGame_ControlTapRep::Reflect(engine::Reflector& r) {
  SP_UI_InGame_ControlTap::Reflect(r);
  r.Field("rotateAnimator", &SP_UI_InGame_ControlTapRep::rotateAnimator);
  r.Field("fanTrap", &SP_UI_InGame_ControlTapRep::fanTrap);
}

void SP_UI_InGame_ControlTapRep::Initialise(int initialState) {
  SP_UI_InGame_ControlTap::Initialise(initialState);
  // In a level with one fan this is the control's fan.
  auto fans = sceneObject()->scene()->FindComponents<TrapFan>(false);
  // The search result replaces a fan set by scene data, and an empty result clears it, which
  // leaves the animator's speed untouched in Update.
  fanTrap = fans.empty() ? nullptr : fans.front();
}

void SP_UI_InGame_ControlTapRep::Update() {
  SP_UI_InGame_ControlTap::Update();
  // A tap frequency of 4 gives an animator speed of 4 * 0.5 = 2.
  if (rotateAnimator && fanTrap) rotateAnimator->speed = fanTrap->GetTapFrequency() * UI_ROTATION_MULTIPLIER;
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
