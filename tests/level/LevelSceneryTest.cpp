#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/data/AssetDatabase.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/core/Billboard.h"
#include "framework/core/Rotate.h"
#include "framework/core/TextureOffsetAnim.h"
#include "traps/conveyor/conveyor_animation.h"
#include "level/TubeExit.h"
#include "tests/support/ContentLevel.h"

namespace leveltest {
namespace {

// The yaw of a rotation, from its forward axis on the ground plane, in degrees.
float Yaw(const engine::Transform* t) {
  const glm::vec3 f = t->forward();
  return std::atan2(f.x, f.z) * 57.29578f;
}

// The signed difference a - b brought into (-180, 180].
float AngleDelta(float a, float b) {
  float d = std::fmod(a - b, 360.0f);
  if (d <= -180.0f) d += 360.0f;
  if (d > 180.0f) d -= 360.0f;
  return d;
}

template <class T>
T* OnlyOne() {
  auto found = engine::SceneManager::GetActiveScene()->FindComponents<T>(true);
  return found.size() == 1 ? found.front() : nullptr;
}

class LevelSceneryTest : public ContentLevelTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void Load(const std::string& level) {
    Boot();
    ASSERT_TRUE(engine::SceneManager::LoadScene(level));
  }
};

// The marker over the exit tube turns about the vertical at its set speed of game time; the sign
// above it stands upright and faces the level's camera while the camera flies its intro.
TEST_P(LevelSceneryTest, TheExitMarkerTurnsAndTheExitSignFacesTheLevelCamera) {
  Load(GetParam());
  auto* exit = OnlyOne<Tolvan::Blorins::BlorinsWorld::TubeExit>();
  ASSERT_NE(exit, nullptr);
  engine::Transform* marker = exit->transform()->Find("Marker");
  engine::Transform* sign = exit->transform()->Find("ExitSign");
  ASSERT_NE(marker, nullptr);
  ASSERT_NE(sign, nullptr);
  auto* rotate = marker->sceneObject()->GetComponent<Rotate>();
  ASSERT_NE(rotate, nullptr);
  ASSERT_NE(sign->sceneObject()->GetComponent<Billboard>(), nullptr);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);

  engine_.RunFrames(1);
  const glm::vec3 markerUp = marker->up();
  const glm::vec3 cameraAt = camera->transform()->position();
  for (int second = 0; second < 3; ++second) {
    const float yaw = Yaw(marker);
    const float t0 = engine::Time::time();
    engine_.RunFrames(30);
    EXPECT_NEAR(AngleDelta(Yaw(marker), yaw), rotate->speed * (engine::Time::time() - t0), 0.5f) << "second " << second;
    EXPECT_NEAR(glm::dot(marker->up(), markerUp), 1.0f, 1e-4f) << "turning about the vertical keeps its tilt";

    const glm::vec3 view = camera->transform()->forward();
    const glm::vec3 facing = glm::normalize(glm::vec3(-view.x, 0.0f, -view.z));
    EXPECT_NEAR(glm::dot(sign->forward(), facing), 1.0f, 1e-4f) << "second " << second;
    EXPECT_NEAR(sign->up().y, 1.0f, 1e-4f);
    // Toward the camera, not away from it.
    EXPECT_GT(glm::dot(sign->forward(), camera->transform()->position() - sign->position()), 0.0f);
  }
  EXPECT_GT(glm::length(camera->transform()->position() - cameraAt), 0.1f) << "the camera never moved";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSceneryTest, ::testing::Values("Move_01", "Traps_08", "Virus_01", "Items_01"));

// The tractor beam's stripes run along the beam: its own copy of the beam material scrolls by
// dt x velocity x min(10 dt, 1) a frame, and the shared material stays as it was.
TEST_F(LevelSceneryTest, TheTractorBeamStripesScrollAlongTheBeam) {
  Load("Traps_08");
  auto* scroller = OnlyOne<TextureOffsetAnim>();
  ASSERT_NE(scroller, nullptr);
  auto* renderer = scroller->GetComponent<engine::Renderer>();
  ASSERT_NE(renderer, nullptr);
  auto* asset = engine::AssetDatabase::Get().Load<engine::Material>("materials/beam.json");
  ASSERT_NE(asset, nullptr);
  engine_.RunFrames(1);
  ASSERT_NE(scroller->mat.get(), nullptr);
  EXPECT_NE(scroller->mat.get(), asset);
  const glm::vec2 before = scroller->mat->mainTextureOffset();
  float expected = 0.0f;
  for (int frame = 0; frame < 30; ++frame) {
    engine_.RunFrames(1);
    const float dt = engine::Time::deltaTime();
    expected += dt * scroller->velocityX * std::fmin(10.0f * dt, 1.0f);
  }
  const glm::vec2 after = scroller->mat->mainTextureOffset();
  EXPECT_NEAR(after.x - before.x, expected, 1e-4f);
  EXPECT_LT(after.x, before.x - 0.1f);
  EXPECT_FLOAT_EQ(after.y, before.y);
  EXPECT_EQ(asset->mainTextureOffset(), glm::vec2(0.0f));
}

// The belt's side skirts scroll their stripes at a fixed speed of their own, a physics step at a
// time, each on its own copy of the belt material.
TEST_F(LevelSceneryTest, TheBeltSkirtsScrollAtTheirFixedSpeed) {
  Load("Move_06");
  auto skirts = engine::SceneManager::GetActiveScene()->FindComponents<conveyor_animation>(true);
  ASSERT_EQ(skirts.size(), 2u);
  auto* asset = engine::AssetDatabase::Get().Load<engine::Material>("materials/belt.json");
  ASSERT_NE(asset, nullptr);
  engine_.RunFrames(1);
  std::vector<glm::vec2> before;
  for (conveyor_animation* skirt : skirts) {
    engine::Material* own = skirt->GetComponent<engine::Renderer>()->material();
    EXPECT_NE(own, asset);
    before.push_back(own->mainTextureOffset());
  }
  const float t0 = engine::Time::fixedTime();
  engine_.RunFrames(30);
  const float stepped = engine::Time::fixedTime() - t0;
  for (size_t i = 0; i < skirts.size(); ++i) {
    const glm::vec2 after = skirts[i]->GetComponent<engine::Renderer>()->material()->mainTextureOffset();
    EXPECT_NEAR(after.x - before[i].x, stepped * skirts[i]->speedX, 1e-4f);
    EXPECT_GT(after.x - before[i].x, 0.2f);
    EXPECT_FLOAT_EQ(after.y, before[i].y);
  }
  EXPECT_EQ(asset->mainTextureOffset(), glm::vec2(0.0f));
}

}  // namespace
}  // namespace leveltest
