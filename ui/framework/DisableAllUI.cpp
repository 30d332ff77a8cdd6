/*
 * Searches the scene anew on each LateUpdate, so groups added meanwhile are hidden too and alphas
 * set during Update are overwritten.
 */
#include "ui/framework/DisableAllUI.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

void DisableAllUI::LateUpdate() {
  engine::Behaviour::LateUpdate();
  allCanvasGroups.clear();
  engine::Scene* scene = sceneObject()->scene();
  if (!scene) return;
  for (engine::CanvasGroup* group : scene->FindComponents<engine::CanvasGroup>(false)) {
    allCanvasGroups.emplace_back(group);
    group->alpha = 0.0f;
  }
}

ENGINE_REGISTER(DisableAllUI)
