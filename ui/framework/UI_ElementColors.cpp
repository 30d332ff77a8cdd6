/*
 * Lists the colour fields of both scheme types for reflection and registers a loader for each
 * type.
 */
#include "ui/framework/UI_ElementColors.h"

#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"
#include "framework/core/DataAssetReader.h"

namespace Tolvan::UI {

// The strings are the field names in the scheme's data, so renaming one breaks the match with
// existing assets.
void UI_ElementColors::UIElementColors::Reflect(engine::Reflector& r) {
  r.Field("backgroundColor", &UIElementColors::backgroundColor);
  r.Field("contentColor", &UIElementColors::contentColor);
  r.Field("outlineColor", &UIElementColors::outlineColor);
}

void UI_ElementColors::Reflect(engine::Reflector& r) {
  r.Field("baseColors", &UI_ElementColors::baseColors);
  r.Field("shadowColor", &UI_ElementColors::shadowColor);
}

void UI_ButtonColors::Reflect(engine::Reflector& r) {
  // Brings in baseColors and shadowColor. Without this call a button scheme would expose its state
  // and effect colours only.
  UI_ElementColors::Reflect(r);
  r.Field("buttonPressingColors", &UI_ButtonColors::buttonPressingColors);
  r.Field("buttonPressedColors", &UI_ButtonColors::buttonPressedColors);
  r.Field("buttonDisabledColors", &UI_ButtonColors::buttonDisabledColors);
  r.Field("effectColor", &UI_ButtonColors::effectColor);
}

// Each scheme has its own registration because the loader template is instantiated for the exact
// type to build.
ENGINE_REGISTER_LOADER(UI_ElementColors, &Tolvan::DataAssetReader::Load<UI_ElementColors>)
ENGINE_REGISTER_LOADER(UI_ButtonColors, &Tolvan::DataAssetReader::Load<UI_ButtonColors>)

}  // namespace Tolvan::UI
