/*
 * Holds only the registration of the hub's menu group type.
 */
#include "ui/hub/SP_UI_GroupHUB.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_GroupHUB)

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
