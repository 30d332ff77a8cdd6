#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Reflector;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
enum DepthTextureMode : int { DepthTextureNone = 0, DepthTextureDepth = 1, DepthTextureDepthNormals = 2, DepthTextureMotionVectors = 4 };

struct CameraRay {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A view from its object's placement along the object's forward axis. Screen points are pixels
// of the camera's target (its target texture, else the screen) from the bottom-left corner, with
// z the distance in front of the camera along its forward axis; viewport points are the same in
// [0, 1].
class Camera : public Component {
 public:
  ENGINE_TYPE(Camera, Component)

  static void Reflect(Reflector& r);

  // Vertical field of view in degrees.
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;
  // Layers drawn: bit n for layer n.
  int cullingMask = -1;
  glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  int depthTextureMode = DepthTextureNone;
  // Cameras draw in increasing depth.
  float depth = 0.0f;

  RenderTexture* targetTexture() const { return target_.get(); }
  void SetTargetTexture(RenderTexture* texture) { target_ = texture; }

  // Width over height: the target's unless set.
  float aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0.0f; }
  int pixelWidth() const;
  int pixelHeight() const;

  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix() const;

  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
  glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
  glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
  glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
  // From the near plane through the screen point.
  CameraRay ScreenPointToRay(glm::vec3 screen) const;
  CameraRay ViewportPointToRay(glm::vec3 viewport) const;

  // Every setting and the pose of `other`.
  void CopyFrom(const Camera& other);

  // Draws the view now into the target texture, or into the screen when there is none, runs the
  // image effects on the camera's object and raises `onPostRender`.
  void Render();

  // The first enabled camera on an active object tagged "MainCamera", in hierarchy order of the
  // active scene and then of the objects kept across scene loads; null when there is none.
  static Camera* main();
  // Every enabled camera on an active object, in hierarchy order.
  static std::vector<Camera*> allCameras();
  // Raised after any camera has drawn.
  static Event<Camera*>& onPostRender();

 private:
  Ref<RenderTexture> target_;
  float aspect_ = 0.0f;
};

}  // namespace engine
