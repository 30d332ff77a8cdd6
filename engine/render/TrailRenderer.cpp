/*
 * Records where a moving object has been and derives each point's colour and width from its age.
 * Awake registers the trail with the render module; each FrameStep then advances the trail's own
 * clock, drops expired points and may add one. Points store only a position and a birth time, so
 * changes to time, widths or gradient affect existing points at once.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/render/RenderModule.h"

namespace engine {

ENGINE_REGISTER(TrailRenderer)

void TrailRenderer::Reflect(Reflector& r) {
  Renderer::Reflect(r);
  r.Field("time", &TrailRenderer::time);
  r.Field("emitting", &TrailRenderer::emitting);
  r.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
  r.Field("startWidth", &TrailRenderer::startWidth);
  r.Field("endWidth", &TrailRenderer::endWidth);
  r.Field("colorGradient", &TrailRenderer::colorGradient);
}

void TrailRenderer::Awake() {
  Renderer::Awake();
  RenderModule::Get().Track(this);
}

void TrailRenderer::OnDestroy() {
  // The render module is reached only while an engine is current, so a trail destroyed without one
  // skips this step.
  if (Engine::HasCurrent()) RenderModule::Get().Untrack(this);
  Renderer::OnDestroy();
}

void TrailRenderer::SetColors(glm::vec4 start, glm::vec4 end) {
  colorGradient.SetKeys({{glm::vec3(start), 0.0f}, {glm::vec3(end), 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

// Age as a share of the lifetime: with time 5, a point born at 2 has age 0.2 when the clock is at
// 3, and widths from 1 to 0 give it 0.8. A time of 0 or less counts as fully aged, which also
// avoids dividing by zero.
float TrailRenderer::Age(const Point& p) const { return time > 0.0f ? std::clamp((clock_ - p.born) / time, 0.0f, 1.0f) : 1.0f; }

glm::vec4 TrailRenderer::ColorAt(const Point& p) const { return colorGradient.Evaluate(Age(p)); }

float TrailRenderer::WidthAt(const Point& p) const { return startWidth + (endWidth - startWidth) * Age(p); }

void TrailRenderer::FrameStep(float delta) {
  // A negative delta counts as 0, so the clock never runs backwards and points_ stays ordered by
  // birth.
  clock_ += std::max(0.0f, delta);
  if (time <= 0.0f) {
    points_.clear();
  } else {
    std::erase_if(points_, [this](const Point& p) { return clock_ - p.born >= time; });
  }
  // Tested after the expiry above, so a trail that stops emitting or is disabled still loses its
  // old points.
  if (!emitting || !enabled() || !sceneObject() || !sceneObject()->activeInHierarchy() || time <= 0.0f) return;
  const glm::vec3 here = transform()->position();
  // Distance is measured from the last kept point, so slow movement adds up over frames. Once
  // every point has expired, even an object at rest gets a new one.
  if (points_.empty() || glm::length(here - points_.back().position) >= minVertexDistance)
    points_.push_back(Point{here, clock_});
}

}  // namespace engine
