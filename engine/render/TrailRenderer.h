#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class Reflector;

// A trail left behind a moving object. `time` is its length in seconds: how long a point stays;
// setting it to 0 drops every point. While emitting, a point is added each frame the object has
// moved `minVertexDistance` from the last one. Colour and width run from the head (0) to the tail (1).
class TrailRenderer : public Renderer {
 public:
  ENGINE_TYPE(TrailRenderer, Renderer)

  struct Point {
    glm::vec3 position;
    float born;  // trail clock, seconds
  };

  static void Reflect(Reflector& r);

  float time = 5.0f;
  bool emitting = true;
  float minVertexDistance = 0.1f;
  float startWidth = 1.0f;
  float endWidth = 0.0f;
  Gradient colorGradient;
  glm::vec4 startColor() const { return colorGradient.Evaluate(0.0f); }
  glm::vec4 endColor() const { return colorGradient.Evaluate(1.0f); }
  // Sets the gradient to a blend of the two colours.
  void SetColors(glm::vec4 start, glm::vec4 end);

  void Clear() { points_.clear(); }
  int positionCount() const { return int(points_.size()); }
  // Newest last.
  const std::vector<Point>& points() const { return points_; }
  // Colour and width at a point, from its age.
  glm::vec4 ColorAt(const Point& p) const;
  float WidthAt(const Point& p) const;

  // Ages the points and records the object's position; called by the render layer each frame.
  void FrameStep(float delta);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  float Age(const Point& p) const;
  std::vector<Point> points_;
  float clock_ = 0.0f;
};

}  // namespace engine
