/*
 * Fades a group's background canvases together and switches its direct children off when the group
 * is disabled.
 */
#include "ui/framework/UI_GroupBase.h"

#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "ui/framework/FadeUI.h"

namespace Tolvan::UI {

void UI_GroupBase::Reflect(engine::Reflector& r) {
  r.Field("backgroundCanvasIndex", &UI_GroupBase::backgroundCanvasIndex);
}

void UI_GroupBase::GroupFadeIn() {
  if (backgroundCanvasIndex < 0) return;
  // A separate flag, not an empty list, marks the collection as done, so a group without faders is
  // searched only once.
  if (!fadersCollected) {
    fadersCollected = true;
    // The index is inclusive: with 1 and five children, children 0 and 1 are searched. The default
    // of -1 means no backgrounds.
    for (int i = 0; i <= backgroundCanvasIndex && i < transform()->childCount(); ++i)
      if (FadeUI* fader = transform()->GetChild(i)->sceneObject()->GetComponentInChildren<FadeUI>(true))
        groupFaders.emplace_back(fader);
    return;
  }
  for (auto& fader : groupFaders)
    if (fader) fader->FadeIn(0.0f);
}

void UI_GroupBase::GroupFadeOut() {
  if (backgroundCanvasIndex < 0 || !fadersCollected) return;
  for (auto& fader : groupFaders)
    if (fader) fader->FadeOut(0.0f);
}

void UI_GroupBase::OnDisable() {
  engine::Behaviour::OnDisable();
  for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->sceneObject()->SetActive(false);
}

ENGINE_REGISTER(UI_GroupBase)

}  // namespace Tolvan::UI
