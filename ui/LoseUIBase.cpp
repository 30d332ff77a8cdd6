/*
 * Sets the level number on enable through LoseUI's static helper, so both screens count alike; it
 * neither fades nor touches the input.
 */
#include "ui/LoseUIBase.h"

#include "engine/data/Reflector.h"
#include "engine/ui/Graphic.h"
#include "ui/LoseUI.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(LoseUIBase)

LoseUIBase::LoseUIBase() = default;
LoseUIBase::~LoseUIBase() = default;

void LoseUIBase::Reflect(engine::Reflector& r) { r.Field("levelTxt", &LoseUIBase::levelTxt); }

void LoseUIBase::OnEnable() {
  engine::Behaviour::OnEnable();
  LoseUI::SetLevelNumber(levelTxt.get());
}

}  // namespace Tolvan::Blorins::BlorinsWorld
