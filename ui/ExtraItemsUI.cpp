/*
 * Turns a caught time or life bonus into a label and a camera effect. Both pickup handlers clone a
 * template under this object and pass the clone to InitItem, which fills in the label and starts
 * the effect at the creature's position. The life handler then also puts the portrait of the
 * resurrected creature on its label.
 */
#include "ui/ExtraItemsUI.h"

#include "cameras/CameraConfig.h"
#include "cameras/LevelCamera.h"
#include "creatures/Character.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflector.h"
#include "genome/Portrait.h"
#include "genome/PortraitFactory.h"
#include "genome/ProceduralBase.h"
#include "ui/ExtraItemUI.h"
#include "ui/SceneSearch.h"
#include "ui/UI_GameState.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(ExtraItemsUI)

ExtraItemsUI::ExtraItemsUI() = default;
ExtraItemsUI::~ExtraItemsUI() = default;

void ExtraItemsUI::Reflect(engine::Reflector& r) {
  r.Field("gameStateUI", &ExtraItemsUI::gameStateUI);
  r.Field("extraTimeTemplate", &ExtraItemsUI::extraTimeTemplate);
  r.Field("extraLifeTemplate", &ExtraItemsUI::extraLifeTemplate);
}

engine::SceneObject* ExtraItemsUI::NewLabel(engine::SceneObject* labelTemplate) {
  if (!labelTemplate) return nullptr;
  engine::SceneObject* label = engine::Instantiate(labelTemplate, transform());
  // Makes the label show even when its template is kept switched off.
  label->SetActive(true);
  return label;
}

void ExtraItemsUI::OnPowerUpAddTime(Character* catcher, float addT) {
  // Without a template InitItem is skipped as well, so there is no camera effect either.
  if (engine::SceneObject* label = NewLabel(extraTimeTemplate.get())) InitItem(label, catcher, addT, true);
}

void ExtraItemsUI::OnPowerUpExtraLife(Character* catcher, Character* resurrected) {
  engine::SceneObject* label = NewLabel(extraLifeTemplate.get());
  if (!label) return;
  InitItem(label, catcher, 1.0f, false);
  Portrait* portrait = label->GetComponentInChildren<Portrait>(true);
  const ProceduralBase* skin = resurrected ? resurrected->GetComponentInChildren<ProceduralBase>(true) : nullptr;
  UI_GameState* display = gameStateUI.get();
  PortraitFactory* factory = display ? display->portraitFactory() : nullptr;
  // The label and the effect are already under way here, so a missing portrait, skin or factory
  // only leaves the picture as the template has it.
  if (portrait && skin && factory) factory->UpdatePortrait(*portrait, skin->_skin);
}

void ExtraItemsUI::InitItem(engine::SceneObject* label, Character* character, float value, bool isTime) {
  // Init looks upwards for the canvas, which works because NewLabel has already placed the label
  // under this object.
  if (ExtraItemUI* item = label->GetComponent<ExtraItemUI>()) item->Init(character, value);
  CameraConfig* cameras = FindInActiveScene<CameraConfig>();
  LevelCamera* levelCamera = cameras ? cameras->levelCamera() : nullptr;
  // The label is filled in before this check, so without a level camera only the effect is lost.
  if (!levelCamera || !character) return;
  // The reward flies from the creature to the display's clock or creature counter.
  const engine::Vector3 from = character->transform()->position();
  if (isTime)
    levelCamera->TimeCameraEffect(from);
  else
    levelCamera->ExtraLifeCameraEffect(from);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
