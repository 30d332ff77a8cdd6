#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/DebugLines.h"
#include "framework/core/BoxColliderGizmos.h"
#include "framework/core/FPSCounter.h"
#include "framework/core/GizmosCollider.h"
#include "framework/core/HGizmos.h"

using namespace engine;
using Tolvan::BoxColliderGizmos;
using Tolvan::FPSCounter;
using Tolvan::GizmosCollider;

namespace {

class DebugAidsTest : public ::testing::Test {
 protected:
  DebugAidsTest() {
    SceneManager::RegisterScene("Level", [](Scene&, std::string&) { return true; });
    EXPECT_TRUE(SceneManager::LoadScene("Level"));
  }
  ~DebugAidsTest() override {
    GizmosCollider::drawFloor = GizmosCollider::drawWall = GizmosCollider::drawTrigger = GizmosCollider::drawDeath = false;
  }
  Engine engine;
};

TEST_F(DebugAidsTest, APlaneIsOutlinedByItsFourCorners) {
  Tolvan::HGizmos::DrawPlane(Vector3(1, 2, 3), glm::vec2(2, 1), Vector3(0, 1, 0));
  // v = up x right = (0, 0, -1); u = up x v = (-1, 0, 0).
  const std::vector<Vector3> corners{{-1, 2, 2}, {3, 2, 2}, {3, 2, 4}, {-1, 2, 4}};
  ASSERT_EQ(DebugLines::lines().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(DebugLines::lines()[i].from, corners[i]) << i;
    EXPECT_EQ(DebugLines::lines()[i].to, corners[(i + 1) % 4]) << i;
  }
}

TEST_F(DebugAidsTest, ColliderGizmosDrawInTheNormalPassWhenTheirKindIsOnElseWhenSelected) {
  auto* object = SceneObject::Create("Wall");
  object->transform()->SetPosition(Vector3(1, 0, 0));
  auto* box = object->AddComponent<BoxCollider>();
  box->SetSize(Vector3(2, 1, 1));
  box->SetCenter(Vector3(0, 0.5f, 0));
  auto* gizmo = object->AddComponent<GizmosCollider>();
  gizmo->colliderType = GizmosCollider::ColliderType::Wall;

  gizmo->OnDrawGizmos();
  EXPECT_TRUE(DebugLines::cubes().empty());
  gizmo->OnDrawGizmosSelected();
  ASSERT_EQ(DebugLines::cubes().size(), 1u);
  EXPECT_EQ(DebugLines::cubes()[0].center, Vector3(1, 0.5f, 0));
  EXPECT_EQ(DebugLines::cubes()[0].size, Vector3(2.01f, 1.01f, 1.01f));
  EXPECT_EQ(DebugLines::cubes()[0].color, glm::vec4(1, 0, 0, 0.3f));

  DebugLines::Clear();
  GizmosCollider::drawWall = true;
  gizmo->OnDrawGizmosSelected();
  EXPECT_TRUE(DebugLines::cubes().empty());
  gizmo->OnDrawGizmos();
  EXPECT_EQ(DebugLines::cubes().size(), 1u);

  DebugLines::Clear();
  auto* bare = SceneObject::Create("NoCollider")->AddComponent<GizmosCollider>();
  bare->OnDrawGizmos();
  bare->OnDrawGizmosSelected();
  auto* boxGizmo = object->AddComponent<BoxColliderGizmos>();
  boxGizmo->OnDrawGizmos();
  EXPECT_TRUE(DebugLines::cubes().empty());
  boxGizmo->OnDrawGizmosSelected();
  ASSERT_EQ(DebugLines::cubes().size(), 1u);
  EXPECT_EQ(DebugLines::cubes()[0].size, Vector3(2, 1, 1));
}

TEST_F(DebugAidsTest, TheFrameRateCounterRemovesItselfByDefault) {
  auto* object = SceneObject::Create("FPS");
  object->AddComponent<FPSCounter>();
  engine.Step();
  EXPECT_TRUE(SceneManager::GetActiveScene()->FindComponents<FPSCounter>(true).empty());
}

TEST_F(DebugAidsTest, TheFrameRateReadingIsColouredByItsValue) {
  struct Case {
    int fps;
    const char* text;
    glm::vec4 color;
  };
  for (const Case& c : {Case{25, "25.0", {1, 0, 0, 1}}, Case{35, "35.0", {0, 1, 0, 1}}, Case{8, "8.0", {1, 0.92f, 0.016f, 1}}}) {
    SCOPED_TRACE(c.fps);
    ASSERT_TRUE(SceneManager::LoadScene("Level"));
    Application::SetTargetFrameRate(c.fps);
    auto* object = SceneObject::Create("FPS");
    object->SetActive(false);
    auto* counter = object->AddComponent<FPSCounter>();
    counter->destroyOnRelease = false;
    object->SetActive(true);
    engine.RunFrames(c.fps);  // a second of frames: two readings
    EXPECT_EQ(counter->sFPS, c.text);
    EXPECT_EQ(counter->Label(), std::string(c.text) + " FPS");
    EXPECT_EQ(counter->DrawColor(), c.color);
    Object::Destroy(object);
    engine.Step();
  }
}

}  // namespace
