/*
 * Advances tracked particles, trails and timelines each frame and turns cameras into pictures.
 * Render steps the tracked components first and then, when asked to, draws the cameras;
 * RenderScreen draws on request. Both hand each camera to RenderCamera, which layers 3D view,
 * debug shapes, painters and image effects in that order before raising postRender. Only
 * RenderScreen goes on to paint the screen overlays.
 */
#include "engine/render/RenderModule.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/OverlayPainter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PlayableDirector.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {
// Searches the engine's modules afresh on each call, so the painters come in module order and
// nothing has to be registered here.
std::vector<OverlayPainter*> Painters() {
  std::vector<OverlayPainter*> found;
  for (EngineModule* m : Engine::Current().modules())
    if (auto* painter = dynamic_cast<OverlayPainter*>(m)) found.push_back(painter);
  return found;
}
}  // namespace

RenderModule& RenderModule::Get() { return Engine::Current().OwnedModule<RenderModule>(); }

// Created on first use and resized in place when the screen's size has changed. Resizing clears
// colour and depth, so the old picture is lost then.
RenderTexture& RenderModule::screen() {
  const int w = Screen::width(), h = Screen::height();
  if (!screen_) screen_ = std::make_unique<RenderTexture>(w, h);
  if (screen_->width() != w || screen_->height() != h) screen_->SetSize(w, h);
  return *screen_;
}

RenderTexture& RenderModule::readTarget() { return active_ ? *active_ : screen(); }

void RenderModule::RenderCamera(Camera& camera) {
  RenderTexture& target = camera.targetTexture() ? *camera.targetTexture() : screen();
  Rasterizer::Draw(camera, target);
  if (drawGizmos) Rasterizer::DrawDebugShapes(camera, target);
  for (OverlayPainter* painter : Painters()) painter->PaintForCamera(camera, target);
  std::vector<ImageEffect*> effects;
  for (ImageEffect* e : camera.sceneObject()->GetComponents<ImageEffect>())
    if (e->isActiveAndEnabled()) effects.push_back(e);
  if (!effects.empty()) {
    // One scratch texture serves the whole chain of effects. Only colours are copied into it; its
    // depth stays at infinity.
    RenderTexture source(target.width(), target.height());
    for (ImageEffect* e : effects) {
      // Copied again before each effect, so the second effect reads what the first one wrote, and
      // an effect can write the target without disturbing its own input.
      for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) source.SetPixel(x, y, target.GetPixel(x, y));
      e->OnRenderImage(source, target);
    }
  }
  // Comes after the effects, so postRender listeners find the finished picture in the target.
  ++drawn_;
  postRender.Raise(&camera);
}

void RenderModule::RenderScreen() {
  std::vector<Camera*> cameras;
  for (Camera* c : Camera::allCameras())
    if (!c->targetTexture()) cameras.push_back(c);
  // Higher depth is drawn later, over what came before. The stable sort keeps cameras of equal
  // depth in the order allCameras gave them.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  // With no camera to draw, the last picture would otherwise remain under the overlays.
  if (cameras.empty()) screen().ClearColor(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  for (Camera* c : cameras) RenderCamera(*c);
  PaintOverlays(screen());
}

void RenderModule::PaintOverlays(RenderTexture& screen) {
  for (OverlayPainter* painter : Painters()) painter->PaintOverlay(screen);
}

void RenderModule::Track(Component* c) { tracked_.push_back(c); }

void RenderModule::Untrack(Component* c) {
  // Also drops entries whose component is already gone.
  std::erase_if(tracked_, [c](const Ref<Component>& r) { return !r || r.get() == c; });
}

void RenderModule::Render() {
  const float dt = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
  std::erase_if(tracked_, [](const Ref<Component>& r) { return !r; });
  // Walks a copy, because a step may call Track or Untrack and change the list. The null check
  // below covers a component that goes away during the loop.
  for (const Ref<Component>& r : std::vector<Ref<Component>>(tracked_)) {
    Component* c = r.get();
    if (!c) continue;
    if (auto* p = dynamic_cast<ParticleSystem*>(c)) p->FrameStep(dt, unscaled);
    else if (auto* t = dynamic_cast<TrailRenderer*>(c)) t->FrameStep(dt);
    else if (auto* d = dynamic_cast<PlayableDirector*>(c)) d->FrameStep(dt);
  }
  // Sits after the stepping, so effects and timelines advance even when nothing is drawn.
  if (!drawEveryFrame) return;
  // Unlike RenderScreen, this includes cameras that draw into a texture of their own.
  std::vector<Camera*> cameras = Camera::allCameras();
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  for (Camera* c : cameras) RenderCamera(*c);
}

}  // namespace engine
