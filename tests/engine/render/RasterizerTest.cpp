/*
 * Renders small scenes into a picture and reads pixels and depths back to check visibility,
 * clipping, culling, lighting, fog, particles, the dissolving grid material and photo capture. A
 * case creates an Engine, a View with a background colour and some boxes ahead of its camera,
 * which looks along +z. It then calls Render and compares colours with Near. A picture keeps what
 * was drawn last, so a changed setting needs another Render before it can be checked.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderSceneSupport.h"

namespace {

using namespace engine;
using namespace rendertest;

::testing::AssertionResult Near(glm::vec4 got, glm::vec4 want, float tolerance = 0.02f) {
  // Alpha is not compared. Besides serving in expectations, the result is used as a plain yes or
  // no where tests count pixels of one colour.
  for (int i = 0; i < 3; ++i)
    if (std::fabs(got[i] - want[i]) > tolerance)
      return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want (" << want.r
                                           << ", " << want.g << ", " << want.b << ")";
  return ::testing::AssertionSuccess();
}

// Where a ray first meets an axis-aligned box; negative when it misses.
float RayBox(const CameraRay& ray, glm::vec3 lo, glm::vec3 hi) {
  // t0 to t1 is the stretch of the ray that lies inside all axis ranges looked at so far. Starting
  // at 0 rules out hits behind the origin, and an origin inside the box gives 0.
  float t0 = 0.0f, t1 = 1e9f;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these two faces would divide by almost nothing. It stays between them for
    // its whole length or never gets there, so the origin alone decides.
    if (std::fabs(ray.direction[i]) < 1e-9f) {
      if (ray.origin[i] < lo[i] || ray.origin[i] > hi[i]) return -1.0f;
      continue;
    }
    float a = (lo[i] - ray.origin[i]) / ray.direction[i], b = (hi[i] - ray.origin[i]) / ray.direction[i];
    // Against a negative direction the high face is met first; after the swap a is the entry and b
    // the exit.
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    // The ranges do not overlap. If the ray leaves the x range at 7 but enters the y range only at
    // 8, it passes the box by.
    if (t0 > t1) return -1.0f;
  }
  return t0;
}

TEST(Rasterizer, ARedBoxBeforeABlueBackground) {
  Engine engine;
  View view = MakeView(160, 90, kBlue);
  Box red = MakeBox("Red", {0, 0, 10}, {2, 2, 2}, kRed);
  view.camera->Render();
  const RenderTexture& picture = *view.target;
  EXPECT_TRUE(Near(picture.GetPixel(80, 45), kRed)) << "the middle shows the box";
  EXPECT_NEAR(picture.GetDepth(80, 45), 9.0f, 0.01f) << "its near face is 9 in front";
  EXPECT_TRUE(Near(picture.GetPixel(5, 5), kBlue)) << "a corner shows the background";
  EXPECT_TRUE(Near(picture.GetPixel(155, 85), kBlue));
  // The box spans 2 units at depth 9: at 60 degrees that is 2 / (2 * 9 * tan 30) of the height.
  int redRows = 0;
  // Counts the box's height in pixels down the middle column.
  for (int y = 0; y < 90; ++y) redRows += Near(picture.GetPixel(80, y), kRed) ? 1 : 0;
  // 180 / (18 * 0.577) is about 17.3 rows. The leeway of 1.5 allows for the top and bottom edges
  // falling inside a pixel.
  EXPECT_NEAR(redRows, 90.0f * 2.0f / (2.0f * 9.0f * std::tan(glm::radians(30.0f))), 1.5f);
}

TEST(Rasterizer, TheNearerSurfaceWinsWhateverTheDrawOrder) {
  // Both boxes cover the middle pixel, so creating them in either order shows that depth decides
  // and not the order.
  for (bool nearFirst : {true, false}) {
    Engine engine;
    View view = MakeView(160, 90, kBlue);
    Box a, b;
    if (nearFirst) {
      a = MakeBox("Near", {0, 0, 5}, {1, 1, 1}, kRed);
      b = MakeBox("Far", {0.5f, 0, 8}, {3, 3, 1}, kGreen);
    } else {
      b = MakeBox("Far", {0.5f, 0, 8}, {3, 3, 1}, kGreen);
      a = MakeBox("Near", {0, 0, 5}, {1, 1, 1}, kRed);
    }
    view.camera->Render();
    EXPECT_TRUE(Near(view.target->GetPixel(80, 45), kRed)) << (nearFirst ? "near drawn first" : "near drawn last");
    // A point on the far box's front face. Its line of sight is at x = 1.5 * 5.5 / 7.5 = 1.1 where
    // the near box ends in depth, well outside that box's 0.5, so nothing covers it.
    const glm::vec3 beside = view.camera->WorldToScreenPoint({1.5f, 0, 7.5f});
    EXPECT_TRUE(Near(view.target->GetPixel(int(beside.x), int(beside.y)), kGreen)) << "the far box shows beside it";
  }
}

TEST(Rasterizer, TheScreenRayHitsWhatThePictureShows) {
  Engine engine;
  View view = MakeView(200, 120, kBlue);
  view.camera->transform()->SetPosition({1, 3, -4});
  view.camera->transform()->SetRotation(Euler({20, 10, 0}));
  Box red = MakeBox("Red", {1.5f, 1, 5}, {2, 1, 1.5f}, kRed);
  view.camera->Render();
  // The box's corners: its centre minus and plus half of its size (2, 1, 1.5).
  const glm::vec3 lo = glm::vec3(1.5f, 1, 5) - glm::vec3(1, 0.5f, 0.75f), hi = glm::vec3(1.5f, 1, 5) + glm::vec3(1, 0.5f, 0.75f);
  int hits = 0, checked = 0;
  for (int y = 1; y < 120; y += 3)
    for (int x = 2; x < 200; x += 4) {
      // Half a pixel is added to aim at the pixel's middle. A ray through its corner could fall on
      // the other side of the box's edge.
      const CameraRay ray = view.camera->ScreenPointToRay(glm::vec3(x + 0.5f, y + 0.5f, 0));
      const float t = RayBox(ray, lo, hi);
      const bool red = Near(view.target->GetPixel(x, y), kRed);
      ++checked;
      // A miss has no surface whose depth could be compared, so only the colour is checked.
      if (t < 0) {
        EXPECT_FALSE(red) << "pixel " << x << "," << y << " is red but its ray misses the box";
        continue;
      }
      ++hits;
      EXPECT_TRUE(red) << "pixel " << x << "," << y << " misses the box its ray hits";
      // Depth is along the view axis.
      const float depth = glm::dot(ray.GetPoint(t) - view.camera->transform()->position(), view.camera->transform()->forward());
      EXPECT_NEAR(view.target->GetDepth(x, y), depth, 0.02f);
    }
  // Both outcomes must occur often enough, or a box that fills or misses the whole picture would
  // leave half of the test unchecked.
  EXPECT_GT(hits, 10);
  EXPECT_GT(checked - hits, 10);
}

TEST(Rasterizer, SurfacesThroughTheCameraPlaneAreClippedNotBlownUp) {
  // A near plane of 0 and a box around the camera: triangles reach behind the camera.
  Engine engine;
  View view = MakeView(64, 36, kBlue);
  // With no near distance to cut at, corners beside or behind the camera would be divided by a
  // zero or negative depth.
  view.camera->nearClipPlane = 0.0f;
  // The box reaches from z = -2 to 4 with the camera inside it, so each sampled pixel looks at one
  // of its inner sides and has to be red.
  Box room = MakeBox("Room", {0.3f, 0.2f, 1}, {4, 4, 6}, kRed);
  view.camera->Render();
  for (int y = 0; y < 36; y += 5)
    for (int x = 0; x < 64; x += 7) EXPECT_TRUE(Near(view.target->GetPixel(x, y), kRed)) << x << "," << y;
}

TEST(Rasterizer, LayersOffTheCullingMaskAndDisabledRenderersAreNotDrawn) {
  Engine engine;
  View view = MakeView(32, 18, kBlue);
  Box red = MakeBox("Red", {0, 0, 10}, {2, 2, 2}, kRed);
  red.object->SetLayer(5);
  // The mask has one bit per layer; this sets all of them but bit 5, the box's layer.
  view.camera->cullingMask = ~(1 << 5);
  view.camera->Render();
  EXPECT_TRUE(Near(view.target->GetPixel(16, 9), kBlue));
  // -1 has all bits set, so the box's layer is seen again and only the disabled renderer can hide
  // it.
  view.camera->cullingMask = -1;
  red.object->GetComponent<MeshRenderer>()->SetEnabled(false);
  view.camera->Render();
  EXPECT_TRUE(Near(view.target->GetPixel(16, 9), kBlue));
}

TEST(Rasterizer, LightsShadeFacesAndFogFadesDistance) {
  Engine engine;
  View view = MakeView(64, 36, kBlue);
  Box white = MakeBox("White", {0, 0, 6}, {1, 1, 1}, glm::vec4(1));
  auto* sun = SceneObject::Create("Sun");
  // Shining straight back at the camera: the face turned to the camera is away from the light.
  sun->transform()->SetRotation(Euler({0, 180, 0}));
  auto* light = sun->AddComponent<Light>();
  RenderSettings::SetAmbientLight(glm::vec4(0.25f, 0.25f, 0.25f, 1));
  view.camera->Render();
  EXPECT_TRUE(Near(view.target->GetPixel(32, 18), glm::vec4(0.25f, 0.25f, 0.25f, 1))) << "ambient only";
  sun->transform()->SetRotation(Euler({0, 0, 0}));
  // The light now meets the face head-on, so a white box gets 0.25 ambient plus 0.5 light, 0.75 in
  // all.
  light->intensity = 0.5f;
  view.camera->Render();
  EXPECT_TRUE(Near(view.target->GetPixel(32, 18), glm::vec4(0.75f, 0.75f, 0.75f, 1))) << "ambient and half the light";

  RenderSettings::SetFog(true);
  RenderSettings::SetFogMode(FogMode::Linear);
  RenderSettings::SetFogColor(kGreen);
  RenderSettings::SetFogStartDistance(0.0f);
  // The box's front face is at 6 - 0.5 = 5.5. Half of the 0.75 grey is 0.375, and green gains
  // another 0.5 from the fog, giving 0.875.
  RenderSettings::SetFogEndDistance(11.0f);
  view.camera->Render();
  // At 5.5 of 11, half fog: halfway between the lit grey and green.
  EXPECT_TRUE(Near(view.target->GetPixel(32, 18), glm::vec4(0.375f, 0.875f, 0.375f, 1)));
  EXPECT_TRUE(Near(view.target->GetPixel(1, 1), kBlue)) << "the background is not fogged";
}

TEST(Rasterizer, ParticlesShowAsColouredPoints) {
  Engine engine;
  View view = MakeView(64, 36, kBlue);
  auto* fx = SceneObject::Create("Fx");
  fx->transform()->SetPosition({0, 0, 5});
  auto* ps = fx->AddComponent<ParticleSystem>();
  // Without speed the particles stay at the emitter, right in front of the camera, so the middle
  // pixel must show them.
  ps->main.startSpeed = 0.0f;
  ps->main.startColor = kRed;
  ps->main.startSize = 0.5f;
  // Runs this system alone for one second, which is enough for it to emit before the picture is
  // drawn.
  ps->Simulate(1.0f);
  ASSERT_GT(ps->particleCount(), 0);
  view.camera->Render();
  EXPECT_TRUE(Near(view.target->GetPixel(32, 18), kRed));
  EXPECT_TRUE(Near(view.target->GetPixel(2, 2), kBlue));
}

TEST(Rasterizer, AGridShadingMaterialDissolvesCellByCell) {
  Engine engine;
  View view = MakeView(160, 90, kBlue);
  // The front face, at depth 9, is 40 units wide and high. At 60 degrees the picture shows about
  // 10.4 units of height and 18.5 of width there, so the box fills it and a share of the picture
  // is a share of the box.
  Box box = MakeBox("Shaded", {0, 0, 10}, {40, 40, 2}, kRed);
  // 16 by 9 repeats over 160 by 90 pixels make the cells 10 pixels wide and high.
  box.material->SetTextureScale("_GridTex", {16.0f, 9.0f});
  box.material->SetColor("_ToColor", kGreen);
  // Share of the box's pixels shown, and of those the colour at the middle.
  auto shown = [&](float exit, float blend, float alpha) {
    box.material->SetFloat("_ExitCurve", exit);
    box.material->SetFloat("_ColorBlend", blend);
    box.material->SetFloat("_Alpha", alpha);
    view.camera->Render();
    int n = 0;
    // Whatever is not background blue counts as shown, whichever colour the blend gives it.
    for (int y = 0; y < 90; ++y)
      for (int x = 0; x < 160; ++x) n += Near(view.target->GetPixel(x, y), kBlue) ? 0 : 1;
    return float(n) / (160.0f * 90.0f);
  };
  EXPECT_FLOAT_EQ(shown(0.0f, 0.0f, 1.0f), 1.0f) << "no dissolve: the whole box";
  EXPECT_TRUE(Near(view.target->GetPixel(80, 45), kRed));
  EXPECT_FLOAT_EQ(shown(1.0f, 0.0f, 1.0f), 0.0f) << "fully dissolved";
  // Which cells go at half way is up to the pattern, so the share only has to lie between 0.3 and
  // 0.7. The cell check further down reads this same picture, so nothing may be rendered in
  // between.
  const float half = shown(0.5f, 0.0f, 1.0f);
  EXPECT_GT(half, 0.3f);
  EXPECT_LT(half, 0.7f);
  // Whole 10-pixel cells go: every pixel of a cell agrees with the cell's first one.
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 160; ++x)
      EXPECT_EQ(Near(view.target->GetPixel(x, y), kBlue), Near(view.target->GetPixel(x / 10 * 10, y / 10 * 10), kBlue))
          << x << "," << y;
  // Called for the picture it renders; the share it returns is not needed.
  shown(0.0f, 1.0f, 1.0f);
  EXPECT_TRUE(Near(view.target->GetPixel(80, 45), kGreen)) << "blended to the target colour";
  shown(0.0f, 0.0f, 0.5f);
  // Half of the red over half of the blue background.
  EXPECT_TRUE(Near(view.target->GetPixel(80, 45), {0.5f, 0.0f, 0.5f, 1.0f})) << "half opaque over the background";
}

TEST(ReadPixels, ThePictureEncodesAndDecodesAtItsSize) {
  Engine engine;
  View view = MakeView(96, 54, kBlue);
  Box red = MakeBox("Red", {0, 0, 10}, {2, 2, 2}, kRed);
  view.camera->Render();
  Texture2D photo(96, 54, TextureFormat::RGB24);
  // ReadPixels copies from the active target, so the view's picture is made active first. The null
  // afterwards puts the screen back in its place and leaves no pointer to a target that ends with
  // this test.
  RenderTexture::SetActive(view.target.get());
  photo.ReadPixels(RectInt{0, 0, 96, 54}, 0, 0);
  RenderTexture::SetActive(nullptr);
  photo.Apply();
  struct Case {
    const char* format;
    std::vector<uint8_t> bytes;
    float tolerance;
  };
  // PNG loses nothing, so its tolerance is below one step of 1 / 255, about 0.0039. JPEG changes
  // colours slightly even at quality 100 and gets more room.
  const Case cases[] = {{"PNG", photo.EncodeToPNG(), 0.003f}, {"JPEG", photo.EncodeToJPG(100), 0.08f}};
  for (const Case& c : cases) {
    std::string error;
    auto decoded = Texture2D::Decode(c.bytes, error);
    ASSERT_NE(decoded, nullptr) << c.format << ": " << error;
    EXPECT_EQ(decoded->width(), 96) << c.format;
    EXPECT_EQ(decoded->height(), 54) << c.format;
    EXPECT_TRUE(Near(decoded->GetPixel(48, 27), kRed, c.tolerance)) << c.format << ": rows keep their order";
    EXPECT_TRUE(Near(decoded->GetPixel(2, 50), kBlue, c.tolerance)) << c.format;
  }
  std::string error;
  // Three bytes are no picture in any format: the result has to be null and the reason must be
  // filled in.
  EXPECT_EQ(Texture2D::Decode({1, 2, 3}, error), nullptr);
  EXPECT_FALSE(error.empty());
}

TEST(ReadPixels, WithoutAnActiveTargetReadsTheScreen) {
  Engine engine;
  auto* o = SceneObject::Create("Screen camera");
  // This camera gets no target texture, so it draws to the screen, which is 1280 by 720 by
  // default.
  auto* camera = o->AddComponent<Camera>();
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = kGreen;
  camera->Render();
  Texture2D photo(4, 4);
  // A rectangle partly off the screen copies only what lies on it.
  photo.ReadPixels(RectInt{1278, 718, 4, 4}, 0, 0);
  EXPECT_TRUE(Near(photo.GetPixel(0, 0), kGreen));
  // Only columns 1278 and 1279 and rows 718 and 719 are on the screen, so the copy fills photo
  // pixels 0 and 1 each way. Pixel (3, 3) lies outside that and stays black.
  EXPECT_TRUE(Near(photo.GetPixel(3, 3), glm::vec4(0, 0, 0, 1)));
}

}  // namespace
