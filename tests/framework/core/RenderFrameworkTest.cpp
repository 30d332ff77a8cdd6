/*
 * Checks components and helpers that act on rendering: clearing a render target, hiding renderers
 * below an object, turning billboards to the camera and scrolling a texture. The components do
 * their work during engine frames, so the tests set up a scene, step the engine and then inspect
 * renderers, transforms or materials. Several checks are about what has to stay untouched, such as
 * the active target and the shared material.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/ui/Graphic.h"
#include "framework/core/Billboard.h"
#include "framework/core/DeactivateAllRenderers.h"
#include "framework/core/RenderTextureExtensions.h"
#include "framework/core/TextureOffsetAnim.h"
#include "tests/engine/render/RenderSceneSupport.h"

namespace {

using namespace engine;
using namespace rendertest;

TEST(RenderTextureExtensions, ClearLeavesTheActiveTargetAsItWas) {
  Engine engine;
  RenderTexture active(4, 4), cleared(4, 4);
  // A finite depth is written first, so the infinity read later proves that depth is cleared along
  // with colour.
  cleared.SetDepth(1, 1, 3.0f);
  // Clearing may switch the active target for a moment; with another one active beforehand, a
  // missing restore shows up.
  RenderTexture::SetActive(&active);
  Tolvan::RenderTextureExtensions::Clear(&cleared, kRed);
  EXPECT_EQ(RenderTexture::active(), &active);
  EXPECT_EQ(cleared.GetPixel(1, 1), kRed);
  EXPECT_TRUE(std::isinf(cleared.GetDepth(1, 1)));
  EXPECT_NE(active.GetPixel(1, 1), kRed);
  // A null target has to be accepted as a call that does nothing harmful.
  Tolvan::RenderTextureExtensions::Clear(nullptr, kRed);
}

TEST(DeactivateAllRenderers, HidesEveryRendererBelowWhileEnabledAndShowsAllAfter) {
  Engine engine;
  auto* root = SceneObject::Create("Root");
  Box own = MakeBox("Own", {0, 0, 0}, {1, 1, 1}, kRed);
  own.object->transform()->SetParent(root->transform());
  Box hidden = MakeBox("Hidden", {0, 0, 0}, {1, 1, 1}, kRed);
  hidden.object->transform()->SetParent(own.object->transform());
  hidden.object->SetActive(false);
  auto* wasOff = hidden.object->GetComponent<MeshRenderer>();
  // Switched off before the hider exists, to find out whether earlier states are remembered. They
  // are not, as the last checks show.
  wasOff->SetEnabled(false);
  // Images, raw images and texts below are hidden alike.
  auto* ui = SceneObject::Create("Ui", own.object->transform());
  std::vector<Component*> graphics{ui->AddComponent<Image>(), ui->AddComponent<RawImage>(), ui->AddComponent<Text>()};
  auto* hider = root->AddComponent<Tolvan::DeactivateAllRenderers>();
  engine.Step();
  EXPECT_FALSE(own.object->GetComponent<MeshRenderer>()->enabled());
  for (Component* g : graphics) EXPECT_FALSE(g->enabled()) << g->GetType().shortName;
  // Another script turning a renderer back on wins only until the next frame, when it is hidden
  // again.
  own.object->GetComponent<MeshRenderer>()->SetEnabled(true);
  engine.Step();
  EXPECT_FALSE(own.object->GetComponent<MeshRenderer>()->enabled()) << "every frame";
  // Disabling takes effect at once: the renderers are checked without another step.
  hider->SetEnabled(false);
  EXPECT_TRUE(own.object->GetComponent<MeshRenderer>()->enabled());
  EXPECT_TRUE(wasOff->enabled()) << "all are switched on, inactive ones and ones that were off too";
  for (Component* g : graphics) EXPECT_TRUE(g->enabled()) << g->GetType().shortName;
}

TEST(Billboard, FacesTheMainCameraAndCanStandUpright) {
  Engine engine;
  auto* cam = SceneObject::Create("Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 5, -10});
  // The 30 degree pitch gives the camera forward a vertical part, without which the facing and the
  // upright billboard could not be told apart.
  cam->transform()->SetRotation(Euler({30, 0, 0}));
  cam->AddComponent<Camera>();
  const glm::vec3 camForward = cam->transform()->forward();

  auto* facing = SceneObject::Create("Facing");
  facing->AddComponent<Billboard>();
  auto* upright = SceneObject::Create("Upright");
  upright->AddComponent<Billboard>()->_bForceUp = true;
  engine.Step();
  const glm::vec3 f = facing->transform()->forward();
  EXPECT_NEAR(glm::dot(f, -camForward), 1.0f, 1e-4f) << "turned to look along the reversed camera forward";
  const glm::vec3 u = upright->transform()->forward();
  EXPECT_NEAR(u.y, 0.0f, 1e-5f);
  // The upright one drops the vertical part of the reversed camera forward, and what remains has
  // to be brought back to unit length for the dot product to reach 1.
  EXPECT_NEAR(glm::dot(u, glm::normalize(glm::vec3(-camForward.x, 0, -camForward.z))), 1.0f, 1e-4f);
}

TEST(TextureOffsetAnim, ScrollsTheRenderersOwnMaterial) {
  Engine engine;
  Box box = MakeBox("Belt", {0, 0, 0}, {1, 1, 1}, kRed);
  auto* anim = box.object->AddComponent<TextureOffsetAnim>();
  anim->velocityX = 3.0f;
  anim->velocityY = -1.0f;
  const int frames = 30;
  for (int i = 0; i < frames; ++i) engine.Step();
  Material* own = box.object->GetComponent<MeshRenderer>()->material();
  // The renderer must have a material of its own by now, or the scrolling would show on each
  // object that shares the original.
  ASSERT_NE(own, box.material.get());
  // Each frame advances dt * velocity * min(10 dt, 1), with dt = 1/30.
  const float dt = 1.0f / 30.0f, k = 10.0f * dt;
  const glm::vec2 offset = own->GetTextureOffset("_MainTex");
  // With k = 1/3, thirty frames give x = 3 / 30 / 3 * 30 = 1, and y = -1/3 in the same way.
  EXPECT_NEAR(offset.x, 3.0f * dt * k * float(frames), 0.01f);
  EXPECT_NEAR(offset.y, -1.0f * dt * k * float(frames), 0.01f);
  EXPECT_EQ(box.material->GetTextureOffset("_MainTex"), glm::vec2(0.0f)) << "the shared material is left alone";
}

}  // namespace
