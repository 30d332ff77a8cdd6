#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// An element of a size, centred at an offset from the screen's centre.
Image* MakeImage(SceneObject* parent, glm::vec2 size, glm::vec2 at, glm::vec4 color) {
  auto* o = SceneObject::Create("Image", parent->transform());
  auto* r = o->AddComponent<RectTransform>();
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(at);
  auto* image = o->AddComponent<Image>();
  image->color = color;
  return image;
}

SceneObject* MakeCanvas(int sortingOrder) {
  auto* o = SceneObject::Create("Canvas");
  o->AddComponent<RectTransform>();
  o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  return o;
}

}  // namespace

// The screen's picture: the camera's blue background, then the overlay canvases in sorting order,
// each graphic in hierarchy order, blended by its colour's alpha times its groups' alpha.
TEST(CanvasPaint, OverlayCanvasesLieOverTheCamerasPictureInTheirOrder) {
  Engine engine;
  Screen::SetResolution(200, 100);
  auto* cameraObject = SceneObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<Camera>()->backgroundColor = glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);

  SceneObject* back = MakeCanvas(0);
  SceneObject* front = MakeCanvas(1);
  // Made first but sorted in front: a red square on the right half's centre.
  MakeImage(front, {20, 20}, {50, 0}, {1, 0, 0, 1});
  // Behind it, a green band across the whole screen's middle.
  MakeImage(back, {200, 20}, {0, 0}, {0, 1, 0, 1});
  // A white square on the left at half alpha through its group.
  Image* faded = MakeImage(back, {20, 20}, {-50, 0}, {1, 1, 1, 1});
  faded->sceneObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;

  engine.Step();
  RenderModule& render = RenderModule::Get();
  render.RenderScreen();
  const RenderTexture& screen = render.screen();
  auto at = [&](int x, int y) { return screen.GetPixel(x, y); };
  EXPECT_EQ(at(100, 10), glm::vec4(0, 0, 1, 1)) << "the background stays where no graphic lies";
  EXPECT_EQ(at(100, 50), glm::vec4(0, 1, 0, 1)) << "the band";
  EXPECT_EQ(at(150, 50), glm::vec4(1, 0, 0, 1)) << "the front canvas's square over the band";
  const glm::vec4 half = at(50, 50);
  EXPECT_NEAR(half.r, 0.5f, 1e-5f);
  EXPECT_NEAR(half.g, 1.0f, 1e-5f);
  EXPECT_NEAR(half.b, 0.5f, 1e-5f);

  // A switched-off graphic is not drawn.
  front->SetActive(false);
  render.RenderScreen();
  EXPECT_EQ(render.screen().GetPixel(150, 50), glm::vec4(0, 1, 0, 1));
}
