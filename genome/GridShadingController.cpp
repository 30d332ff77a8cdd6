#include "genome/GridShadingController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/render/Renderer.h"
#include "framework/services/EffectsManager.h"

namespace Tolvan {

ENGINE_REGISTER(GridShadingController)

void GridShadingController::Reflect(engine::Reflector& r) {
  r.Field("appearConfig", &GridShadingController::appearConfig);
  r.Field("exitConfig", &GridShadingController::exitConfig);
  r.Field("enterTubeConfig", &GridShadingController::enterTubeConfig);
  r.Field("deathConfig", &GridShadingController::deathConfig);
  r.Field("stunnedConfig", &GridShadingController::stunnedConfig);
}

void GridShadingController::Shade(const GridShadingConfig& config, float t) {
  EnableRenderers(true);
  currConfig = config;
  T = t;
  shading = true;
  if (engine::SceneObject* effect = config.particlesEffectLauncher.get())
    EffectsManager::Launch(effect->name(), transform());
}

void GridShadingController::Update() {
  engine::Behaviour::Update();
  if (!shading) return;
  T += engine::Time::deltaTime();
  if (T < currConfig.loopTime) return;
  shading = false;
  if (!currConfig.resetMaterials) EnableRenderers(false);
}

void GridShadingController::EnableRenderers(bool how) {
  engine::Transform* parent = transform()->parent();
  engine::SceneObject* model = parent ? parent->sceneObject() : sceneObject();
  for (engine::Renderer* renderer : model->GetComponentsInChildren<engine::Renderer>(false)) renderer->SetEnabled(how);
}

}  // namespace Tolvan
