/*
 * Checks how a camera converts between world, viewport and screen points, which camera counts as
 * the main one, what CopyFrom carries over and when the post-render notification is raised. Screen
 * points are in pixels and viewport points run from 0 to 1, both with the distance ahead of the
 * camera in z. Conversions are mostly checked by going there and back, with a few positions worked
 * out by hand to pin the scale. Each test creates its Engine before the scene objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "tests/engine/render/RenderSceneSupport.h"

namespace {

using namespace engine;
using namespace rendertest;

// Compares axis by axis, so a failure shows which coordinate is off.
void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

struct CameraCase {
  const char* name;
  glm::vec3 position;
  glm::vec3 euler;
  float fov;
  bool orthographic;
  int width, height;
};

TEST(CameraMaths, WorldToScreenAndBackForSeveralCameras) {
  const CameraCase cases[] = {
      {"level camera", {7, 5, -12}, {15, 0, 0}, 60, false, 1280, 720},
      {"narrow, turned", {-3, 1, 2}, {-10, 135, 5}, 25, false, 640, 360},
      {"portrait", {0, 0, 0}, {0, -90, 0}, 75, false, 720, 1280},
      {"orthographic", {2, 10, 0}, {90, 0, 0}, 60, true, 800, 600},
  };
  const glm::vec3 points[] = {{0, 0, 0}, {7, 0.5f, 0}, {1, 2, 3}, {-4, -1, 8}};
  for (const CameraCase& c : cases) {
    Engine engine;
    auto* o = SceneObject::Create("Camera");
    o->transform()->SetPosition(c.position);
    o->transform()->SetRotation(Euler(c.euler));
    auto* camera = o->AddComponent<Camera>();
    camera->fieldOfView = c.fov;
    camera->orthographic = c.orthographic;
    // The target's size decides the aspect and the pixel range, so each case works in its own
    // picture size instead of the screen's.
    RenderTexture target(c.width, c.height);
    camera->SetTargetTexture(&target);
    EXPECT_FLOAT_EQ(camera->aspect(), float(c.width) / float(c.height)) << c.name;
    // A point straight ahead lands in the middle of the picture, at its distance.
    const glm::vec3 ahead = c.position + o->transform()->forward() * 6.0f;
    ExpectNear(camera->WorldToScreenPoint(ahead), glm::vec3(c.width / 2.0f, c.height / 2.0f, 6.0f), 1e-3f, c.name);
    for (glm::vec3 p : points) {
      const glm::vec3 screen = camera->WorldToScreenPoint(p);
      // Points on the camera's plane or behind it have no place in the picture to convert back
      // from. The "portrait" camera, for one, stands at (0, 0, 0), which is also the first point,
      // at depth 0.
      if (screen.z <= 0.0f) continue;
      ExpectNear(camera->ScreenToWorldPoint(screen), p, 1e-3f, c.name);
      const glm::vec3 viewport = camera->WorldToViewportPoint(p);
      ExpectNear(camera->ViewportToWorldPoint(viewport), p, 1e-3f, c.name);
      // The ray through the point's pixel passes through the point.
      const CameraRay ray = camera->ScreenPointToRay(screen);
      const glm::vec3 along = p - ray.origin;
      // Projects the point onto the ray, which gives the distance along it as long as the
      // direction has unit length. If the ray misses the point, GetPoint(t) is only the nearest
      // spot and the check fails. Measuring from ray.origin matters for the orthographic camera,
      // whose rays do not share one starting point.
      const float t = glm::dot(along, ray.direction);
      ExpectNear(ray.GetPoint(t), p, 2e-3f, c.name);
    }
  }
}

TEST(CameraMaths, TheViewportCornersSpanTheFieldOfView) {
  Engine engine;
  auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  // The angle spans the picture's height: half of it is 45 degrees, whose tangent is 1, so at
  // distance 10 the top edge is 10 up.
  camera->fieldOfView = 90.0f;
  // Screen default: 1280 x 720.
  const glm::vec3 top = camera->ViewportToWorldPoint(glm::vec3(0.5f, 1.0f, 10.0f));
  ExpectNear(top, glm::vec3(0, 10, 10), 1e-3f, "90 degrees: the top edge rises as far as it goes ahead");
  // x = 1280 is the right border and y = 360 the middle row. The half width is 10 * 1280 / 720,
  // about 17.8.
  const glm::vec3 right = camera->ScreenToWorldPoint(glm::vec3(1280, 360, 10));
  ExpectNear(right, glm::vec3(10.0f * 1280.0f / 720.0f, 0, 10), 1e-3f, "the right edge widens by the aspect");
}

TEST(MainCamera, IsTheFirstEnabledCameraTaggedSo) {
  Engine engine;
  auto* untagged = SceneObject::Create("Plain")->AddComponent<Camera>();
  // An enabled camera without the tag does not count.
  EXPECT_EQ(Camera::main(), nullptr);
  auto* off = SceneObject::Create("Off");
  off->SetTag("MainCamera");
  // Tagged and created before "Second", but disabled, so the search has to pass over it.
  off->AddComponent<Camera>()->SetEnabled(false);
  auto* second = SceneObject::Create("Second");
  second->SetTag("MainCamera");
  auto* camera = second->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), camera);
  // Switching off the object takes its camera out too, although the component itself was not
  // disabled.
  second->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // The list does not ask for the tag: of the three cameras only the untagged one is still enabled
  // on an active object.
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{untagged});
}

TEST(Camera, CopyFromTakesEverySettingAndThePose) {
  Engine engine;
  auto* from = SceneObject::Create("From");
  from->transform()->SetPosition({1, 2, 3});
  from->transform()->SetRotation(Euler({10, 20, 0}));
  auto* source = from->AddComponent<Camera>();
  source->fieldOfView = 33;
  source->cullingMask = 0x5;
  source->backgroundColor = kRed;
  source->depthTextureMode = DepthTextureDepth;
  // Set by hand to a value unlike the default screen's 1280 / 720, so the copy can only get 2 by
  // taking over the override.
  source->SetAspect(2.0f);
  auto* copy = SceneObject::Create("To")->AddComponent<Camera>();
  copy->CopyFrom(*source);
  EXPECT_EQ(copy->fieldOfView, 33);
  EXPECT_EQ(copy->cullingMask, 0x5);
  EXPECT_EQ(copy->backgroundColor, kRed);
  EXPECT_EQ(copy->depthTextureMode, DepthTextureDepth);
  EXPECT_EQ(copy->aspect(), 2.0f);
  ExpectNear(copy->transform()->position(), {1, 2, 3}, 1e-6f, "pose");
}

TEST(Camera, RenderingRaisesThePostRenderNotification) {
  Engine engine;
  View view = MakeView(16, 9, kBlue);
  std::vector<Camera*> rendered;
  Camera::onPostRender().Add(static_cast<const void*>(&rendered), [&](Camera* c) { rendered.push_back(c); });
  view.camera->Render();
  // Lets Step draw the cameras too. The list then holds one entry from the direct Render and one
  // from the Step.
  RenderModule::Get().drawEveryFrame = true;
  engine.Step();
  EXPECT_EQ(rendered, (std::vector<Camera*>{view.camera, view.camera}));
}

}  // namespace
