/*
 * Turns a camera's settings and its object's pose into matrices, point conversions and picking
 * rays, and gathers the cameras of the scenes. The conversions meet in viewport space: screen
 * points are scaled to it by the target's pixel size, world points pass through the camera's own
 * axes. World-to-viewport and its reverse repeat the same field of view, aspect and size formulas,
 * so a change to one needs the same change in the other. Drawing is handed to the RenderModule.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/render/RenderModule.h"
#include "engine/core/Application.h"

namespace engine {

ENGINE_REGISTER(Camera)

namespace {
// Keeps points on the camera plane finite.
float SafeDepth(float z) {
  constexpr float kMin = 1e-6f;
  // The sign is kept: -1e-9 becomes -1e-6, so a point just behind the camera stays behind it in
  // the division.
  return std::fabs(z) < kMin ? (z < 0.0f ? -kMin : kMin) : z;
}

// Walks depth first, a parent's cameras before its children's. An inactive object ends the walk
// for its whole subtree.
void CollectCameras(SceneObject* o, std::vector<Camera*>& out) {
  if (!o->activeInHierarchy()) return;
  for (Camera* c : o->GetComponents<Camera>())
    if (c->enabled()) out.push_back(c);
  for (auto& child : o->children()) CollectCameras(child.get(), out);
}
}  // namespace

void Camera::Reflect(Reflector& r) {
  r.Field("fieldOfView", &Camera::fieldOfView);
  r.Field("nearClipPlane", &Camera::nearClipPlane);
  r.Field("farClipPlane", &Camera::farClipPlane);
  r.Field("orthographic", &Camera::orthographic);
  r.Field("orthographicSize", &Camera::orthographicSize);
  r.Field("cullingMask", &Camera::cullingMask);
  r.Field("backgroundColor", &Camera::backgroundColor);
  r.Field("clearFlags", &Camera::clearFlags);
  r.Field("depth", &Camera::depth);
  r.Field("targetTexture", &Camera::target_);
}

int Camera::pixelWidth() const { return target_ ? target_->width() : Screen::width(); }
int Camera::pixelHeight() const { return target_ ? target_->height() : Screen::height(); }

// A positive `aspect_` overrides the target's shape; 0, the reset value, means derive it. A 1920
// by 1080 target gives about 1.78, and a target of height 0 gives 1 instead of a division by zero.
float Camera::aspect() const {
  if (aspect_ > 0.0f) return aspect_;
  const int h = pixelHeight();
  return h > 0 ? float(pixelWidth()) / float(h) : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
  const Transform* t = transform();
  // The pose leaves out the object's scale, so a scaled camera object does not stretch the view.
  const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
  return glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
  if (orthographic) {
    const float h = orthographicSize, w = orthographicSize * aspect();
    return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

// The z returned is the distance along the forward axis, not a depth-buffer value, and is negative
// behind the camera. With a 90 degree field of view and aspect 1, a point at (5, 0, 10) in camera
// axes has ndc.x 5 / (10 * 1) = 0.5, so viewport x is 0.75.
glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
  const Transform* t = transform();
  const glm::vec3 v = glm::conjugate(t->rotation()) * (world - t->position());
  glm::vec2 ndc;
  if (orthographic) {
    ndc = glm::vec2(v.x / (orthographicSize * aspect()), v.y / orthographicSize);
  } else {
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float z = SafeDepth(v.z);
    ndc = glm::vec2(v.x / (z * tanHalf * aspect()), v.y / (z * tanHalf));
  }
  return glm::vec3((ndc + 1.0f) * 0.5f, v.z);
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
  const glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
  glm::vec3 v;
  if (orthographic) {
    v = glm::vec3(ndc.x * orthographicSize * aspect(), ndc.y * orthographicSize, viewport.z);
  } else {
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // Undoes the perspective divide by multiplying with the distance: viewport x 0.75 at z 10,
    // with 90 degrees and aspect 1, gives back 0.5 * 10 = 5.
    v = glm::vec3(ndc.x * viewport.z * tanHalf * aspect(), ndc.y * viewport.z * tanHalf, viewport.z);
  }
  const Transform* t = transform();
  return t->position() + t->rotation() * v;
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
  // The floor of 1 pixel keeps a target of size 0 from dividing by zero.
  return glm::vec3(screen.x / float(std::max(1, pixelWidth())), screen.y / float(std::max(1, pixelHeight())), screen.z);
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
  return glm::vec3(viewport.x * float(pixelWidth()), viewport.y * float(pixelHeight()), viewport.z);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

CameraRay Camera::ViewportPointToRay(glm::vec3 viewport) const {
  CameraRay ray;
  ray.origin = ViewportToWorldPoint(glm::vec3(viewport.x, viewport.y, nearClipPlane));
  if (orthographic) {
    // Orthographic rays are parallel; their origins differ, not their directions.
    ray.direction = transform()->forward();
  } else {
    // Measured from the camera's position, not from `ray.origin`: with a near plane at 1 the two
    // points would coincide and normalising a zero vector gives NaN.
    ray.direction = glm::normalize(ViewportToWorldPoint(glm::vec3(viewport.x, viewport.y, 1.0f)) - transform()->position());
  }
  return ray;
}

CameraRay Camera::ScreenPointToRay(glm::vec3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

// The aspect override is copied too, so an unset one stays unset. The object's scale is left as it
// was.
void Camera::CopyFrom(const Camera& other) {
  fieldOfView = other.fieldOfView;
  nearClipPlane = other.nearClipPlane;
  farClipPlane = other.farClipPlane;
  orthographic = other.orthographic;
  orthographicSize = other.orthographicSize;
  cullingMask = other.cullingMask;
  backgroundColor = other.backgroundColor;
  clearFlags = other.clearFlags;
  depthTextureMode = other.depthTextureMode;
  depth = other.depth;
  target_ = other.target_;
  aspect_ = other.aspect_;
  transform()->SetPositionAndRotation(other.transform()->position(), other.transform()->rotation());
}

void Camera::Render() { RenderModule::Get().RenderCamera(*this); }

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  Engine& e = Engine::Current();
  Scene* active = e.activeScene();
  if (active)
    for (SceneObject* root : active->GetRootGameObjects()) CollectCameras(root, out);
  // The active scene has already been walked, so it is skipped here to avoid listing its cameras
  // twice.
  for (int i = 0; i < SceneManager::sceneCount(); ++i)
    if (Scene* scene = SceneManager::GetSceneAt(i); scene != active && scene->isLoaded())
      for (SceneObject* root : scene->GetRootGameObjects()) CollectCameras(root, out);
  if (e.dontDestroyScene)
    for (SceneObject* root : e.dontDestroyScene->GetRootGameObjects()) CollectCameras(root, out);
  return out;
}

// Builds the whole camera list on each call, so a caller that needs the result often in a frame
// does better to keep it.
Camera* Camera::main() {
  for (Camera* c : allCameras())
    if (c->CompareTag("MainCamera")) return c;
  return nullptr;
}

Event<Camera*>& Camera::onPostRender() { return RenderModule::Get().postRender; }

}  // namespace engine
