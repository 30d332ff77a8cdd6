/*
 * Registers the tutorial card's type with the engine and binds its content animator and exit
 * button to named data fields; it holds no runtime logic, so showing and closing are driven from
 * elsewhere.
 */
#include "ui/SP_UI_InGame_Tutorials_Screen.h"

#include "engine/animation/Animator.h"
#include "engine/data/Reflector.h"
#include "ui/framework/UI_Button.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_InGame_Tutorials_Screen)

SP_UI_InGame_Tutorials_Screen::SP_UI_InGame_Tutorials_Screen() = default;
SP_UI_InGame_Tutorials_Screen::~SP_UI_InGame_Tutorials_Screen() = default;

void SP_UI_InGame_Tutorials_Screen::Reflect(engine::Reflector& r) {
  r.Field("contentAnimator", &SP_UI_InGame_Tutorials_Screen::contentAnimator);
  r.Field("exitButton", &SP_UI_InGame_Tutorials_Screen::exitButton);
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
