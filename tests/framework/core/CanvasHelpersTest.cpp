#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ExtImage.h"
#include "framework/core/RectExtensions.h"

using namespace engine;

TEST(CanvasHelpers, ImageColourHalves) {
  Engine engine;
  auto* object = SceneObject::Create("Image");
  object->AddComponent<RectTransform>();
  auto* image = object->AddComponent<Image>();
  image->color = {0.1f, 0.2f, 0.3f, 0.4f};
  // Drawn once with the old colour, the image is drawn again with each new one.
  ASSERT_FALSE(image->mesh().colors.empty());
  Tolvan::ExtImage::SetAlpha(*image, 0.9f);
  EXPECT_EQ(image->color, glm::vec4(0.1f, 0.2f, 0.3f, 0.9f));
  EXPECT_EQ(image->mesh().colors.front(), image->color);
  Tolvan::ExtImage::SetRGB(*image, 1, 0.5f, 0);
  EXPECT_EQ(image->color, glm::vec4(1, 0.5f, 0, 0.9f));
  EXPECT_EQ(image->mesh().colors.front(), image->color);
}

TEST(CanvasHelpers, WorldToCanvasIsTheViewportPointOverTheParentRectangle) {
  Engine engine;
  auto* cameraObject = SceneObject::Create("Camera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->fieldOfView = 90.0f;
  auto* canvas = SceneObject::Create("Canvas");
  auto* rect = canvas->AddComponent<RectTransform>();
  auto* screen = canvas->AddComponent<Canvas>();
  screen->scaleFactor = 2.0f;
  screen->FitScreen();
  // The canvas is 640 x 360 units. With a 90-degree view 10 units away, the view's top edge is
  // 10 units up and its right edge 10 x 16/9 across.
  struct Case {
    glm::vec3 world;
    glm::vec2 canvas;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0}},
      {{0, 10, 0}, {0, 180}},
      {{-160.0f / 9.0f, -10, 0}, {-320, -180}},
      {{0, 5, 10}, {0, 45}},  // twice as far: a quarter of the way up
  };
  for (const Case& c : cases) {
    const glm::vec2 p = Tolvan::RectExtensions::WorldToCanvas(*rect, c.world, *camera);
    EXPECT_NEAR(p.x, c.canvas.x, 1e-3f);
    EXPECT_NEAR(p.y, c.canvas.y, 1e-3f);
  }
}
