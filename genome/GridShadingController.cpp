/*
 * Plays one shading run over a model by swapping its materials and stepping their shader
 * parameters. RefreshRenderers snapshots the unshaded materials into rendererMaterials; Shade
 * stores the run in currConfig, builds shading materials from those snapshots and takes the first
 * step; Update then calls UpdateStep until the normalised time reaches 1. The last step restores
 * the materials when the run asks for it and switches off a model that ended transparent. The
 * shading flag ties this together: while it is set, the snapshots are not retaken.
 */
#include "genome/GridShadingController.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/MathCodecs.h"
#include "engine/data/Reflector.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "framework/services/AsyncUtils.h"
#include "framework/services/EffectsManager.h"
#include "framework/services/MainSystem.h"

namespace Tolvan {

ENGINE_REGISTER(GridShadingController)

namespace {

void CopyColor(const engine::Material& from, engine::Material& to, const char* name) {
  if (from.HasProperty(name)) to.SetColor(name, from.GetColor(name));
}
void CopyFloat(const engine::Material& from, engine::Material& to, const char* name) {
  if (from.HasProperty(name)) to.SetFloat(name, from.GetFloat(name));
}

bool IsTracked(const engine::Renderer* renderer) {
  return !dynamic_cast<const engine::TrailRenderer*>(renderer) &&
         !dynamic_cast<const engine::ParticleSystemRenderer*>(renderer) && renderer->sceneObject()->name() != "shadow";
}

// The action is taken by value so that it lives in the routine's own frame across the wait; a
// reference could dangle by the time it is called.
engine::Routine CoDelayed(AsyncUtils::Action action, float secs) {
  co_await engine::Wait::Seconds{secs};
  action();
}

}  // namespace

void GridShadingController::MaterialSet::Reflect(engine::Reflector& r) {
  r.Field("bodyMaterial", &MaterialSet::bodyMaterial);
  r.Field("faceMaterial", &MaterialSet::faceMaterial);
}

void GridShadingController::Reflect(engine::Reflector& r) {
  r.Field("materialSet", &GridShadingController::materialSet);
  r.Field("nearPair", &GridShadingController::nearPair);
  r.Field("farPair", &GridShadingController::farPair);
  r.Field("toColor", &GridShadingController::toColor);
  r.Field("appearConfig", &GridShadingController::appearConfig);
  r.Field("exitConfig", &GridShadingController::exitConfig);
  r.Field("enterTubeConfig", &GridShadingController::enterTubeConfig);
  r.Field("deathConfig", &GridShadingController::deathConfig);
  r.Field("stunnedConfig", &GridShadingController::stunnedConfig);
}

engine::SceneObject* GridShadingController::model() const {
  engine::Transform* parent = transform()->parent();
  return parent ? parent->sceneObject() : sceneObject();
}

void GridShadingController::Start() {
  engine::Behaviour::Start();
  RefreshRenderers();
}

void GridShadingController::RefreshRenderers() {
  // During a run the renderers draw shading copies; recording them as originals would lose the
  // unshaded materials that ResetMaterials and the next run need.
  if (shading) return;
  _tracked = true;
  rendererMaterials.clear();
  for (engine::Renderer* renderer : model()->GetComponentsInChildren<engine::Renderer>(false)) {
    if (!IsTracked(renderer)) continue;
    RendererMaterials record;
    record.renderer = renderer;
    // An empty material slot is recorded as null rather than skipped, so slot numbers still match
    // when materials are handed back.
    for (engine::Material* m : renderer->drawnMaterials())
      record.originals.push_back(m ? std::make_shared<const engine::Material>(*m) : nullptr);
    record.shaded.resize(record.originals.size());
    rendererMaterials.push_back(std::move(record));
  }
}

void GridShadingController::SimpleAppear() {
  for (engine::Renderer* renderer : model()->GetComponentsInChildren<engine::Renderer>(false)) renderer->SetEnabled(true);
  rendererMaterials.clear();
}

void GridShadingController::SimpleDissapear() {
  for (engine::Renderer* renderer : model()->GetComponentsInChildren<engine::Renderer>(false)) renderer->SetEnabled(false);
  rendererMaterials.clear();
}

// Copies are made anew on each call because the renderer takes ownership of what it is given; the
// originals stay untouched and can serve any number of resets.
void GridShadingController::ResetMaterials() {
  for (RendererMaterials& record : rendererMaterials) {
    engine::Renderer* renderer = record.renderer.get();
    if (!renderer) continue;
    std::vector<std::unique_ptr<engine::Material>> fresh;
    for (const auto& original : record.originals)
      fresh.push_back(original ? std::make_unique<engine::Material>(*original) : nullptr);
    renderer->SetMaterials(std::move(fresh));
  }
}

void GridShadingController::EnableRenderers(bool how) {
  for (RendererMaterials& record : rendererMaterials)
    if (engine::Renderer* renderer = record.renderer.get()) renderer->SetEnabled(how);
}

void GridShadingController::SwitchParticleSystemsActivation(bool bActivation, float timeDelay) {
  // The action runs later, when the controller may be gone, so it holds a Ref and checks it
  // instead of capturing this. The particle renderers are also looked up only then, so ones added
  // during the delay are included.
  engine::Ref<GridShadingController> self = this;
  AsyncUtils::Action action = [self, bActivation] {
    GridShadingController* controller = self.get();
    if (!controller) return;
    for (auto* renderer : controller->model()->GetComponentsInChildren<engine::ParticleSystemRenderer>(false))
      if (&renderer->GetType() == &engine::ParticleSystemRenderer::StaticType()) renderer->SetEnabled(bActivation);
  };
  if (AsyncUtils* async = MainSystem::asyncUtils())
    async->DelayedAction(std::move(action), timeDelay);
  else
    StartRoutine(CoDelayed(std::move(action), timeDelay));
}

bool GridShadingController::AreAnyRendererEnabled() {
  // Dropping dead entries first lets the test below dereference each renderer without a null
  // check.
  std::erase_if(rendererMaterials, [](const RendererMaterials& record) { return !record.renderer; });
  return std::any_of(rendererMaterials.begin(), rendererMaterials.end(),
                     [](const RendererMaterials& record) { return record.renderer->enabled(); });
}

// Not clamped at the top: with a loopTime of 0.5, T = 0.25 gives 0.5 and T = 0.6 gives 1.2. The
// early return also keeps a zero length out of the division.
float GridShadingController::NormalisedTime() const {
  if (currConfig.loopTime <= 0.0f) return 1.0f;
  return T / currConfig.loopTime;
}

// True when the last run ended transparent without resetting materials, or when no tracked
// renderer is enabled. Reaching the second test also prunes destroyed renderers from the list, so
// this query can change state.
bool GridShadingController::hasDisappeared() {
  const bool endedTransparent = T >= currConfig.loopTime && currConfig.alphaCurve.Evaluate(NormalisedTime()) <= 0.0f &&
                                !currConfig.resetMaterials;
  return endedTransparent || !AreAnyRendererEnabled();
}

engine::Camera* GridShadingController::mainCamera() {
  if (!_mainCamera) _mainCamera = engine::Camera::main();
  return _mainCamera.get();
}

// Puts a straight line through the two pairs and reads it at the camera distance. With nearPair
// (2, 1) and farPair (10, 3) the slope is 0.25 and the offset 0.5, so a distance of 6 gives 2; a
// screen twice as wide as high turns that into (2, 1). Distances beyond the pairs extrapolate, and
// with no camera the distance counts as 0.
glm::vec2 GridShadingController::GridScale() {
  engine::Camera* camera = mainCamera();
  const float d = camera ? glm::distance(transform()->position(), camera->transform()->position()) : 0.0f;
  const float span = farPair.x - nearPair.x;
  // Equal ends map every distance to the near scale.
  const float f = span != 0.0f ? (farPair.y - nearPair.y) / span : 0.0f;
  const float s = d * f + (nearPair.y - nearPair.x * f);
  const float aspect = float(engine::Screen::width()) / float(engine::Screen::height());
  return {s, s / aspect};
}

const GridShadingController::MaterialSet* GridShadingController::SetFor(bool doubleShading) {
  const std::size_t index = doubleShading ? 1 : 0;
  if (index < materialSet.size()) return &materialSet[index];
  if (!_reportedMissingSet) {
    engine::Debug::LogError("GridShadingController of " + model()->name() + " has no material set " +
                            std::to_string(index) + "; shading plain copies of the model's materials");
    _reportedMissingSet = true;
  }
  return nullptr;
}

// Works from the recorded originals, not from what the renderers draw now, so a run started over
// another does not build on its shading materials. The grid scale is taken once here and is not
// updated by the later steps, even if the camera moves.
void GridShadingController::BuildShadingMaterials() {
  const glm::vec2 gridScale = GridScale();
  const MaterialSet* set = SetFor(currConfig.doubleShading);
  for (RendererMaterials& record : rendererMaterials) {
    engine::Renderer* renderer = record.renderer.get();
    if (!renderer) continue;
    std::vector<std::unique_ptr<engine::Material>> shaded;
    for (const auto& original : record.originals) {
      if (!original) {
        shaded.push_back(nullptr);
        continue;
      }
      const engine::Material& m = *original;
      const engine::Material* source = nullptr;
      if (set) source = m.HasProperty("_FaceColor") ? set->faceMaterial.get() : set->bodyMaterial.get();
      auto copy = std::make_unique<engine::Material>(source ? *source : m);
      // Materials without "_Color" go through as bare copies, with none of the run's overrides.
      if (m.HasProperty("_Color")) {
        for (const char* name : {"_FaceColor", "_MouthColor", "_DetailColor", "_HColor"}) CopyColor(m, *copy, name);
        if (currConfig.doubleShading) copy->SetVector("_InitialPosition", currConfig.initialPosition);
        CopyColor(m, *copy, "_SColor");
        CopyColor(m, *copy, "_RimColor");
        CopyFloat(m, *copy, "_RimMin");
        CopyFloat(m, *copy, "_RimMax");
        if (m.HasProperty("_RimDir")) copy->SetVector("_RimDir", m.GetVector("_RimDir"));
        copy->SetColor("_Color", m.GetColor("_Color"));
        if (m.HasProperty("_MainTex")) {
          // The texture with its placement: a face atlas shows one cell.
          copy->SetTexture("_MainTex", m.GetTexture("_MainTex"));
          copy->SetTextureOffset("_MainTex", m.GetTextureOffset("_MainTex"));
          copy->SetTextureScale("_MainTex", m.GetTextureScale("_MainTex"));
        }
        CopyFloat(m, *copy, "_RampThreshold");
        CopyFloat(m, *copy, "_RampSmooth");
        copy->SetTextureScale("_GridTex", gridScale);
        copy->SetFloat("_LoopTime", currConfig.loopTime);
        copy->SetColor("_ToColor", currConfig.useDynamicColor ? m.GetColor("_Color") : toColor);
      }
      shaded.push_back(std::move(copy));
    }
    renderer->SetMaterials(std::move(shaded));
    // The renderer owns the new materials after the move, so the references are collected back
    // from it.
    record.shaded.clear();
    for (engine::Material* m : renderer->drawnMaterials()) record.shaded.emplace_back(m);
  }
}

// Order matters: refreshing must come before shading is set, since it does nothing during a run,
// and currConfig must be set before the materials are built from it. The first step adds the
// frame's delta to t. A run of no length ends inside this call, so shading can already be false on
// return; its effect is launched all the same.
void GridShadingController::Shade(const GridShadingConfig& config, float t) {
  // A run asked for before the first start still shades the model.
  if (!_tracked) RefreshRenderers();
  if (config.loopTime <= 0.0f && !_reportedNoLength) {
    engine::Debug::LogWarning("GridShadingController of " + model()->name() + " shades a run of no length (loopTime " +
                              std::to_string(config.loopTime) + "); it finishes at once");
    _reportedNoLength = true;
  }
  EnableRenderers(true);
  T = t;
  currConfig = config;
  shading = true;
  BuildShadingMaterials();
  UpdateStep();
  if (engine::SceneObject* effect = config.particlesEffectLauncher.get()) {
    EffectsManager::TEffectContext context;
    context.transform = transform();
    if (EffectsManager* effects = MainSystem::effectsManager())
      effects->LaunchEffect(effect->name(), context);
    else
      EffectsManager::Launch(effect->name(), transform());
  }
}

void GridShadingController::Update() {
  engine::Behaviour::Update();
  if (shading) UpdateStep();
}

void GridShadingController::UpdateStep() {
  T += engine::Time::deltaTime();
  const float u = NormalisedTime();
  const GridShadingConfig& c = currConfig;
  const float grid = c.gridCurve.Evaluate(u), alpha = c.alphaCurve.Evaluate(u), color = c.colorCurve.Evaluate(u);
  for (RendererMaterials& record : rendererMaterials) {
    engine::Renderer* renderer = record.renderer.get();
    engine::Material* m = renderer ? renderer->material() : nullptr;
    if (!m) continue;
    m->SetFloat("_Timee", T);
    m->SetFloat("_ColorBlend", color);
    m->SetFloat("_Alpha", alpha);
    m->SetFloat("_ExitCurve", grid);
    if (c.doubleShading) {
      m->SetFloat("_ColorBlend_B", c.colorCurve_b.Evaluate(u));
      m->SetFloat("_Alpha_B", c.alphaCurve_b.Evaluate(u));
      m->SetFloat("_ExitCurve_B", c.gridCurve_b.Evaluate(u));
    }
  }
  shading = u < 1.0f;
  if (shading) return;
  // A run that resets its materials cannot meet the ended-transparent test, so its model stays on.
  // A run that neither resets nor ends with alpha at or below 0 also leaves the model on, still
  // wearing its shading materials.
  if (c.resetMaterials) ResetMaterials();
  if (hasDisappeared()) EnableRenderers(false);
}

}  // namespace Tolvan
