/*
 * Runs trails, timelines, image effects and projectors frame by frame or render by render and
 * compares the outcome with values worked out by hand. Time moves only through Step and RunFrames,
 * at 30 frames a second, so durations in seconds turn into exact frame counts. The picture tests
 * draw into a small texture from the support header and read single pixels back. Two tiny effects
 * defined here give results that depend on the order in which they run.
 */
#include <gtest/gtest.h>

#include "engine/math/Rotation.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/PlayableDirector.h"
#include "engine/render/Projector.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderSceneSupport.h"

namespace {

using namespace engine;
using namespace rendertest;

TEST(TrailRenderer, PointsFollowTheObjectAndFadeOverItsTime) {
  Engine engine;
  auto* o = SceneObject::Create("Mover");
  auto* trail = o->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->startWidth = 1.0f;
  trail->endWidth = 0.0f;
  trail->SetColors(kRed, glm::vec4(0, 0, 1, 0));
  // Moves before stepping, so each frame sees a new place; the last is 29 * 0.2 = 5.8.
  for (int i = 0; i < 30; ++i) {
    o->transform()->SetPosition({float(i) * 0.2f, 0, 0});
    engine.Step();
  }
  // Half a second of points at 30 frames a second.
  EXPECT_NEAR(trail->positionCount(), 15, 1);
  // Points are kept oldest first: the back is the newest, with the start colour and width, and the
  // front is the one about to expire.
  const TrailRenderer::Point& head = trail->points().back();
  EXPECT_EQ(head.position, glm::vec3(29 * 0.2f, 0, 0));
  EXPECT_EQ(trail->ColorAt(head), kRed);
  EXPECT_FLOAT_EQ(trail->WidthAt(head), 1.0f);
  const TrailRenderer::Point& tail = trail->points().front();
  // With widths going from 1 to 0, less than 0.1 means the oldest point is over nine tenths of the
  // way to its end.
  EXPECT_LT(trail->WidthAt(tail), 0.1f);
  EXPECT_LT(trail->ColorAt(tail).a, 0.1f);
  // Standing still adds no point.
  const int count = trail->positionCount();
  engine.Step();
  // Less is allowed as well as equal, because old points may expire during the same step.
  EXPECT_LE(trail->positionCount(), count);
  trail->emitting = false;
  // 20 frames are about 0.67 seconds, longer than the 0.5 a point lives, so the trail runs empty.
  engine.RunFrames(20);
  EXPECT_EQ(trail->positionCount(), 0);
  trail->emitting = true;
  o->transform()->SetPosition({10, 0, 0});
  engine.Step();
  // The jump while nothing was emitted leaves no trace: the trail restarts with a single point at
  // the new place.
  EXPECT_EQ(trail->positionCount(), 1);
  trail->time = 0.0f;
  engine.Step();
  EXPECT_EQ(trail->positionCount(), 0) << "a time of 0 drops every point";
  trail->time = 1.0f;
  engine.Step();
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
}

TEST(PlayableDirector, PlaysToItsDurationThenHoldsLoopsOrStops) {
  struct Case {
    DirectorWrapMode mode;
    double timeAfter;
    PlayState stateAfter;
    int stoppedEvents;
  };
  // Each case plays 15 + 21 = 36 frames, or 1.2 seconds of a 1 second timeline: Hold stays at 1.0,
  // Loop wraps to 0.2, and None goes back to 0 and reports its stop once.
  const Case cases[] = {{DirectorWrapMode::Hold, 1.0, PlayState::Playing, 0},
                        {DirectorWrapMode::Loop, 0.2, PlayState::Playing, 0},
                        {DirectorWrapMode::None, 0.0, PlayState::Paused, 1}};
  for (const Case& c : cases) {
    Engine engine;
    auto* director = SceneObject::Create("Timeline")->AddComponent<PlayableDirector>();
    director->duration = 1.0;
    director->extrapolationMode = c.mode;
    int stopped = 0;
    director->stopped.Add(static_cast<const void*>(&stopped), [&](PlayableDirector*) { ++stopped; });
    // The director is already playing when duration and mode are set, which is in time because no
    // frame has run yet.
    EXPECT_EQ(director->state(), PlayState::Playing) << "plays on awake";
    engine.RunFrames(15);
    EXPECT_NEAR(director->time(), 0.5, 1e-4);
    director->Pause();
    engine.RunFrames(5);
    // The five paused frames must not count, or the final times would be off by 0.17 seconds.
    EXPECT_NEAR(director->time(), 0.5, 1e-4);
    director->Resume();
    engine.RunFrames(21);
    EXPECT_NEAR(director->time(), c.timeAfter, 1e-3) << int(c.mode);
    EXPECT_EQ(director->state(), c.stateAfter) << int(c.mode);
    EXPECT_EQ(stopped, c.stoppedEvents) << int(c.mode);
  }
}

// Inverts the picture.
class Invert : public ImageEffect {
  ENGINE_TYPE(Invert, ImageEffect)
  void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override {
    for (int y = 0; y < source.height(); ++y)
      for (int x = 0; x < source.width(); ++x) {
        const glm::vec4 c = source.GetPixel(x, y);
        // Alpha is carried over unchanged, so opaque blue (0, 0, 1, 1) becomes opaque yellow (1,
        // 1, 0, 1).
        destination.SetPixel(x, y, glm::vec4(1.0f - glm::vec3(c), c.a));
      }
  }
};

// Keeps the red channel only.
class RedOnly : public ImageEffect {
  ENGINE_TYPE(RedOnly, ImageEffect)
  void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override {
    for (int y = 0; y < source.height(); ++y)
      for (int x = 0; x < source.width(); ++x) destination.SetPixel(x, y, glm::vec4(source.GetPixel(x, y).r, 0, 0, 1));
  }
};

// The first pixel proves the order: inverting and then keeping red turns blue into red, while the
// other way round would give white, from black inverted.
TEST(ImageEffects, RunInComponentOrderWhileEnabled) {
  Engine engine;
  View view = MakeView(8, 8, kBlue);
  auto* invert = view.camera->sceneObject()->AddComponent<Invert>();
  auto* red = view.camera->sceneObject()->AddComponent<RedOnly>();
  view.camera->Render();
  // Blue inverted is yellow; its red channel is 1.
  EXPECT_EQ(view.target->GetPixel(4, 4), glm::vec4(1, 0, 0, 1));
  invert->SetEnabled(false);
  view.camera->Render();
  // Without the inversion blue has no red to keep, so the pixel is opaque black.
  EXPECT_EQ(view.target->GetPixel(4, 4), glm::vec4(0, 0, 0, 1));
  red->SetEnabled(false);
  view.camera->Render();
  EXPECT_EQ(view.target->GetPixel(4, 4), kBlue);
}

TEST(Projector, DarkensWhatItsFrustumCoversButNotIgnoredLayers) {
  Engine engine;
  View view = MakeView(64, 36, kBlue);
  // Centred at y = -1 and 0.2 thick, the floor has its top at -0.9, the height used for the sample
  // points below.
  Box floor = MakeBox("Floor", {0, -1, 8}, {20, 0.2f, 20}, glm::vec4(1));
  Box standing = MakeBox("Standing", {0, 0, 8}, {0.4f, 0.4f, 0.4f}, kGreen);
  standing.object->SetLayer(8);
  view.camera->transform()->SetPosition({0, 3, 0});
  view.camera->transform()->SetRotation(Euler({30, 0, 0}));
  auto* shadow = SceneObject::Create("Shadow");
  shadow->transform()->SetPosition({0, 2, 8});
  shadow->transform()->SetRotation(Euler({90, 0, 0}));
  auto* projector = shadow->AddComponent<Projector>();
  projector->orthographic = true;
  // Half the height of the projected square: it reaches 1 unit from the axis at x = 0, z = 8, so x
  // = 0.7 is covered and x = 4 is not.
  projector->orthographicSize = 1.0f;
  // A bit mask of layers: bit 8 matches the layer given to the standing box.
  projector->ignoreLayers = 1 << 8;
  Material dark;
  dark.SetMainColor(glm::vec4(0.5f, 0.5f, 0.5f, 1));
  projector->material = &dark;
  view.camera->Render();
  // World points are turned into pixels of the camera's target, so this depends on the position
  // and rotation set above. At x = 0.7 the point is also clear of the standing box, which ends at
  // x = 0.2.
  const glm::vec3 under = view.camera->WorldToScreenPoint({0.7f, -0.9f, 8});
  const glm::vec3 away = view.camera->WorldToScreenPoint({4, -0.9f, 8});
  const glm::vec3 top = view.camera->WorldToScreenPoint({0, 0.2f, 8});
  EXPECT_NEAR(view.target->GetPixel(int(under.x), int(under.y)).r, 0.5f, 0.01f) << "the floor under the projector";
  EXPECT_NEAR(view.target->GetPixel(int(away.x), int(away.y)).r, 1.0f, 0.01f) << "the floor outside it";
  EXPECT_EQ(view.target->GetPixel(int(top.x), int(top.y)), kGreen) << "the ignored layer keeps its colour";
}

}  // namespace
