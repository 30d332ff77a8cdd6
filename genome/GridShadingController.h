#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "genome/GridShadingConfig.h"

namespace engine {
class Reflector;
}

namespace Tolvan {

// Runs a model's grid-shading appearances and disappearances, one run at a time. The model is
// every renderer under the controller's parent but trails, particles and the "shadow" object.
// A run swaps the model's materials for copies of the shading materials, drives their shader
// parameters from the run's curves, and at its end gives back fresh copies of the unshaded
// materials (appearing runs) or leaves the model switched off (runs that end transparent).
class GridShadingController : public engine::Behaviour {
  ENGINE_TYPE(GridShadingController, engine::Behaviour)

 public:
  // The shading materials copied for face materials (those with "_FaceColor") and for the others.
  struct MaterialSet {
    engine::Ref<engine::Material> bodyMaterial;
    engine::Ref<engine::Material> faceMaterial;
    static void Reflect(engine::Reflector& r);
  };

  // One tracked renderer. The unshaded materials are kept as copies of what the renderer drew
  // when it was tracked, so that replacing the renderer's own materials never loses them.
  struct RendererMaterials {
    engine::Ref<engine::Renderer> renderer;
    std::vector<std::shared_ptr<const engine::Material>> originals;
    // The renderer's own materials while shaded; empty entries before the first run.
    std::vector<engine::Ref<engine::Material>> shaded;
  };

  static void Reflect(engine::Reflector& r);

  // Makes config the current run, already t seconds in: switches the model on, gives it shading
  // materials, runs the first step at once and launches the run's effect when it names one.
  void Shade(const GridShadingConfig& config, float t);
  // Every renderer under the parent on or off at once; the tracked list is emptied until the next
  // refresh.
  void SimpleAppear();
  void SimpleDissapear();
  // Rebuilds the tracked list; does nothing during a run.
  void RefreshRenderers();
  // Every tracked renderer gets fresh copies of its unshaded materials.
  void ResetMaterials();
  // Every tracked renderer on or off.
  void EnableRenderers(bool how);
  // After `timeDelay` seconds (a later frame even for 0), the particle renderers under the parent.
  void SwitchParticleSystemsActivation(bool bActivation, float timeDelay);
  // Drops destroyed renderers from the tracked list.
  bool AreAnyRendererEnabled();

  bool hasDisappeared();
  bool hasAppeared() { return !hasDisappeared() && !shading; }
  bool isDisappearing() const { return shading && T < currConfig.loopTime && !currConfig.resetMaterials; }
  bool isAppearing() const { return shading && T < currConfig.loopTime && currConfig.resetMaterials; }
  // Looked up on first use and again once it has gone.
  engine::Camera* mainCamera();
  // The grid texture scale at the controller's distance from the main camera.
  glm::vec2 GridScale();

  // Indexed by a run's doubleShading: 0 single, 1 double.
  std::vector<MaterialSet> materialSet;
  // Seconds since the current run started.
  float T = 0.0f;
  // (camera distance, grid scale) at the near and far ends of the mapping.
  glm::vec2 nearPair{0.0f, 1.0f};
  glm::vec2 farPair{1.0f, 1.0f};
  bool shading = false;
  std::vector<RendererMaterials> rendererMaterials;
  glm::vec4 toColor{1.0f, 1.0f, 1.0f, 1.0f};
  GridShadingConfig appearConfig;
  GridShadingConfig exitConfig;
  GridShadingConfig enterTubeConfig;
  GridShadingConfig deathConfig;
  GridShadingConfig stunnedConfig;
  // The current or last run.
  GridShadingConfig currConfig;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::SceneObject* model() const;
  // T over the loop time; a run of no length counts as over.
  float NormalisedTime() const;
  void BuildShadingMaterials();
  void UpdateStep();
  const MaterialSet* SetFor(bool doubleShading);

  engine::Ref<engine::Camera> _mainCamera;
  bool _tracked = false;
  bool _reportedMissingSet = false;
  bool _reportedNoLength = false;
};

}  // namespace Tolvan
