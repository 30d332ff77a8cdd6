#include "framework/core/DeactivateAllRenderers.h"

#include "engine/render/Renderer.h"

namespace Tolvan {

ENGINE_REGISTER(DeactivateAllRenderers)

void DeactivateAllRenderers::SetAll(bool enabled) {
  for (engine::Renderer* r : sceneObject()->GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(enabled);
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
