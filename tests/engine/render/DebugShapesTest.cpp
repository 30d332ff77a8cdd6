/*
 * Checks the debug lines and cubes queued through the static calls of DebugLines, both as lists
 * and as pixels. Render draws the queued shapes over the scene when drawGizmos is on, and the next
 * Step drops them, while shapes queued during a Step are still there after it. A picture test
 * therefore queues its shapes first, or lets a Step queue them, and then renders. PixelAt finds
 * the pixel for a world point and Near compares its colour.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Rotation.h"
#include "engine/render/DebugLines.h"
#include "engine/render/RenderModule.h"
#include "framework/services/AnimationControllerPropertySetter.h"
#include "tests/engine/render/RenderSceneSupport.h"

namespace {

using namespace engine;
using namespace rendertest;

const glm::vec4 kBlack{0, 0, 0, 1};

::testing::AssertionResult Near(glm::vec4 got, glm::vec4 want, float tolerance = 0.02f) {
  // Only red, green and blue are compared; alpha is left out. The default tolerance of 0.02 is
  // about 5 of 255 colour steps.
  for (int i = 0; i < 3; ++i)
    if (std::fabs(got[i] - want[i]) > tolerance)
      return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want (" << want.r
                                           << ", " << want.g << ", " << want.b << ")";
  return ::testing::AssertionSuccess();
}

// The pixel where the camera sees a world point.
glm::vec4 PixelAt(const View& view, glm::vec3 world, glm::ivec2 offset = {0, 0}) {
  // Rounding down picks the pixel that contains the point. The offset is then added in whole
  // pixels, which lets a test look just beside a line.
  const glm::vec3 s = view.camera->WorldToScreenPoint(world);
  return view.target->GetPixel(int(std::floor(s.x)) + offset.x, int(std::floor(s.y)) + offset.y);
}

struct ShapeCase {
  const char* name;
  bool gizmos;
  glm::vec4 color;
  glm::vec4 want;  // at the line's middle
};

class DebugShapesInAPicture : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(DebugShapesInAPicture, ShowOnlyWhenAskedAndBlendByTheirAlpha) {
  const ShapeCase& c = GetParam();
  Engine engine;
  View view = MakeView(160, 90, kBlack);
  // The line is queued whatever this says; when it is off, the picture has to stay black.
  RenderModule::Get().drawGizmos = c.gizmos;
  // The line runs from x = -2 to 2 at depth 10. The samples at 0 and 1.5 lie on it, the one at 3
  // is past its end.
  DebugLines::DrawLine({-2, 0, 10}, {2, 0, 10}, c.color);
  view.camera->Render();
  EXPECT_TRUE(Near(PixelAt(view, {0, 0, 10}), c.want));
  EXPECT_TRUE(Near(PixelAt(view, {1.5f, 0, 10}), c.want));
  EXPECT_TRUE(Near(PixelAt(view, {0, 0, 10}, {0, 6}), kBlack)) << "the line is thin";
  EXPECT_TRUE(Near(PixelAt(view, {3, 0, 10}), kBlack)) << "it ends at its end";
}

// Half-transparent green over black gives 0.5 * 1 + 0.5 * 0, so 0.5 green.
INSTANTIATE_TEST_SUITE_P(
    Lines, DebugShapesInAPicture,
    ::testing::Values(ShapeCase{"Off", false, kRed, kBlack}, ShapeCase{"Opaque", true, kRed, kRed},
                      ShapeCase{"HalfSeen", true, glm::vec4(0, 1, 0, 0.5f), glm::vec4(0, 0.5f, 0, 1)}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST(DebugShapes, ACubeShowsItsEdgesInFrontOfWhatHidesIt) {
  Engine engine;
  View view = MakeView(160, 90, kBlue);
  // A wall between the camera and the cube: gizmos are not hidden by depth.
  Box wall = MakeBox("Wall", {0, 0, 6}, {20, 20, 0.5f}, kGreen);
  RenderModule::Get().drawGizmos = true;
  // DrawCube is given no colour of its own here and takes the one set last.
  DebugLines::SetColor(kRed);
  DebugLines::DrawCube({0, 0, 10}, {4, 4, 4});
  view.camera->Render();
  // The near face's corners at depth 8; its middle is empty.
  EXPECT_TRUE(Near(PixelAt(view, {0, 2, 8}), kRed)) << "the top edge";
  EXPECT_TRUE(Near(PixelAt(view, {0, -2, 8}), kRed)) << "the bottom edge";
  // The far face, at depth 12, has its edges at y = 2 too. Seen from the camera they fall where y
  // = 2 * 8 / 12, about 1.33, would be at depth 8, so they stay clear of this middle pixel as
  // well.
  EXPECT_TRUE(Near(PixelAt(view, {0, 0, 8}), kGreen)) << "inside the outline the wall shows";
}

TEST(DebugShapes, OneFramesShapesAreGoneInTheNext) {
  Engine engine;
  DebugLines::DrawLine({0, 0, 0}, {1, 0, 0});
  DebugLines::DrawCube({0, 0, 0}, {1, 1, 1});
  EXPECT_EQ(DebugLines::lines().size(), 1u);
  EXPECT_EQ(DebugLines::cubes().size(), 1u);
  // No Render is needed for the shapes to go: the Step alone empties both lists.
  engine.Step();
  EXPECT_TRUE(DebugLines::lines().empty());
  EXPECT_TRUE(DebugLines::cubes().empty());
  // Drawn every frame, they never pile up.
  for (int i = 0; i < 5; ++i) {
    // Stepping comes before drawing, so the last ray is still queued after the loop. If Step
    // dropped nothing, there would be five.
    engine.Step();
    DebugLines::DrawRay({0, 0, 0}, {0, 1, 0}, kBlue);
  }
  EXPECT_EQ(DebugLines::lines().size(), 1u);
}

// The bone setter's blue ray along its look-at reference's up axis, in a picture of the frame.
TEST(DebugShapes, ThePropertySettersRayIsDrawnIntoThePicture) {
  Engine engine;
  View view = MakeView(160, 90, kBlack);
  RenderModule::Get().drawGizmos = true;
  auto* rig = SceneObject::Create("Rig");
  auto* reference = SceneObject::Create("LookAtReference");
  reference->transform()->SetPosition({-3, -1, 12});
  // Up turned to the right: the ray runs along +x.
  reference->transform()->SetRotation(Euler(0.0f, 0.0f, -90.0f));
  // The setter sits on another object than the reference, so the checks below show that the ray
  // follows the reference's pose and not the rig's.
  auto* setter = rig->AddComponent<Tolvan::AnimationControllerPropertySetter>();
  setter->lookAtReference = reference->transform();
  engine.Step();
  // The setter does not draw by default; bUpdate has to be switched on.
  EXPECT_TRUE(DebugLines::lines().empty()) << "no ray while the setter is not updating";
  setter->bUpdate = true;
  engine.Step();
  ASSERT_EQ(DebugLines::lines().size(), 1u);
  // A reference into the list itself, which the next Step empties, so it is used up before
  // anything else runs.
  const DebugLine& ray = DebugLines::lines()[0];
  EXPECT_EQ(ray.from, Vector3(-3, -1, 12));
  // From x = -3 to 7, so the ray is 10 units long.
  EXPECT_NEAR(ray.to.x, 7.0f, 1e-4f);
  EXPECT_NEAR(ray.to.y, -1.0f, 1e-4f);
  EXPECT_EQ(ray.color, kBlue);
  view.camera->Render();
  // Both x = -1 and x = 2 lie between the ray's ends at -3 and 7.
  EXPECT_TRUE(Near(PixelAt(view, {-1, -1, 12}), kBlue));
  EXPECT_TRUE(Near(PixelAt(view, {2, -1, 12}), kBlue));
  EXPECT_TRUE(Near(PixelAt(view, {-4, -1, 12}), kBlack)) << "nothing before its start";
}

}  // namespace
