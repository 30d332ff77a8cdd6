#include "framework/core/DeactivateAllRenderers.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace Tolvan {

ENGINE_REGISTER(DeactivateAllRenderers)

void DeactivateAllRenderers::SetAll(bool enabled) {
  const engine::SceneObject* root = sceneObject();
  for (engine::Renderer* r : root->GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(enabled);
  for (engine::Image* i : root->GetComponentsInChildren<engine::Image>(true)) i->SetEnabled(enabled);
  for (engine::RawImage* i : root->GetComponentsInChildren<engine::RawImage>(true)) i->SetEnabled(enabled);
  for (engine::Text* t : root->GetComponentsInChildren<engine::Text>(true)) t->SetEnabled(enabled);
}

void DeactivateAllRenderers::Update() {
  engine::Behaviour::Update();
  SetAll(false);
}

void DeactivateAllRenderers::OnDisable() {
  engine::Behaviour::OnDisable();
  SetAll(true);
}

}  // namespace Tolvan
