#pragma once
#include "ui/framework/UI_GroupBase.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The hub's menu group: the hub, creature, customisation and selfie screens.
class SP_UI_GroupHUB : public Tolvan::UI::UI_GroupBase {
  ENGINE_TYPE(SP_UI_GroupHUB, Tolvan::UI::UI_GroupBase)
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
