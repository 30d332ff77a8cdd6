#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ContentLevel.h"
#include "cameras/CameraConfig.h"
#include "cameras/RailCamera.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "level/TubeExit.h"

namespace {

using namespace Tolvan::Blorins::BlorinsWorld;

// The framing puts the outermost target on the picture's edge, and the camera's shake may then
// carry it a little past it.
constexpr float kEdgeSlack = 0.03f;

bool InPicture(const engine::Camera& camera, const engine::Vector3& world) {
  const glm::vec3 p = camera.WorldToViewportPoint(world);
  return p.z > 0.0f && p.x >= -kEdgeSlack && p.x <= 1.0f + kEdgeSlack && p.y >= -kEdgeSlack && p.y <= 1.0f + kEdgeSlack;
}

// An item level played on its own, as a player sees it while the rail camera films it.
class RailCameraLevel : public leveltest::ContentLevelTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RailCameraLevel, TheExitAndEveryWalkingCreatureStayInThePicture) {
  Boot();
  ASSERT_TRUE(engine::SceneManager::LoadScene(GetParam()));
  RailCamera* rail = FindInActiveScene<RailCamera>();
  TubeExit* exit = FindInActiveScene<TubeExit>();
  ASSERT_NE(rail, nullptr);
  ASSERT_NE(exit, nullptr);
  engine::Camera* camera = FindInActiveScene<CameraConfig>()->mainCamera();
  ASSERT_NE(camera, nullptr);
  int filmed = 0;
  float farthest = 0.0f;
  for (int frame = 0; frame < 1200; ++frame) {
    engine_.Step();
    if (!rail->enabled() || CurrentSubstate() != "PlayingSubstate") continue;
    ++filmed;
    ASSERT_TRUE(InPicture(*camera, exit->transform()->position()))
        << "frame " << frame << ": the exit is off screen from " << engine::ToString(camera->transform()->position());
    for (engine::SceneObject* blorin : Roster()->GetAllBlorinsInState(BlorinInGameState::Spawned)) {
      const engine::Vector3 at = blorin->transform()->position();
      farthest = std::max(farthest, at.x);
      ASSERT_TRUE(InPicture(*camera, at)) << "frame " << frame << ": a creature at " << engine::ToString(at)
                                          << " is off screen from " << engine::ToString(camera->transform()->position());
    }
  }
  EXPECT_GT(filmed, 0) << "the level never came to play under the rail camera";
  EXPECT_GT(farthest, 4.0f) << "the creatures never walked on";
}

INSTANTIATE_TEST_SUITE_P(ItemLevels, RailCameraLevel, ::testing::Values("Items_01", "Items_02", "Items_03", "Items_04",
                                                                    "Items_06"));

}  // namespace
