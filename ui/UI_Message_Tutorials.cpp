/*
 * Adds a next button to the speech bubble's reflected fields; showing, hiding and sound come from
 * the base class unchanged.
 */
#include "ui/UI_Message_Tutorials.h"

#include "engine/data/Reflector.h"
#include "ui/framework/UI_Button.h"

namespace Tolvan::UI {

ENGINE_REGISTER(UI_Message_Tutorials)

UI_Message_Tutorials::UI_Message_Tutorials() = default;
UI_Message_Tutorials::~UI_Message_Tutorials() = default;

void UI_Message_Tutorials::Reflect(engine::Reflector& r) {
  UI_Message::Reflect(r);
  r.Field("nextButton", &UI_Message_Tutorials::nextButton);
}

}  // namespace Tolvan::UI
