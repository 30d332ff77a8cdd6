#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ContentLevel.h"
#include "cameras/CameraConfig.h"
#include "cameras/RailCamera.h"
#include "creatures/Dying.h"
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

// A level played on its own, by a player who has closed its trap cards before, as they see it
// while the rail camera films it.
struct FramedLevel {
  const char* level;
  // How far along the walk the creatures get without the player.
  float walksPast = 4.0f;
};

class RailCameraLevel : public leveltest::ContentLevelTest, public ::testing::WithParamInterface<FramedLevel> {};

TEST_P(RailCameraLevel, TheExitAndEveryWalkingCreatureStayInThePicture) {
  Boot();
  testsupport::SeeTrapTutorials();
  ASSERT_TRUE(engine::SceneManager::LoadScene(GetParam().level));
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
      // The camera lets a dying creature go: one that falls to its death leaves the picture.
      if (dynamic_cast<Dying*>(blorin->GetComponent<BlorinInGame>()->currentState())) continue;
      const engine::Vector3 at = blorin->transform()->position();
      farthest = std::max(farthest, at.x);
      ASSERT_TRUE(InPicture(*camera, at)) << "frame " << frame << ": a creature at " << engine::ToString(at)
                                          << " is off screen from " << engine::ToString(camera->transform()->position());
    }
  }
  EXPECT_GT(filmed, 0) << "the level never came to play under the rail camera";
  EXPECT_GT(farthest, GetParam().walksPast) << "the creatures never walked on";
}

std::string LevelName(const ::testing::TestParamInfo<FramedLevel>& info) { return info.param.level; }

INSTANTIATE_TEST_SUITE_P(ItemLevels, RailCameraLevel,
                         ::testing::Values(FramedLevel{"Items_01"}, FramedLevel{"Items_02"}, FramedLevel{"Items_03"},
                                           FramedLevel{"Items_04"}, FramedLevel{"Items_05"}, FramedLevel{"Items_06"}),
                         LevelName);

// Rotating_01 is left out: a target camera films it, which the player turns round the level.
// Move_06 and Light_03 are lost without the player: the belt carries the creatures back toward
// the start, the closed door holds them on the high floor.
INSTANTIATE_TEST_SUITE_P(
    OtherWorlds, RailCameraLevel,
    ::testing::Values(FramedLevel{"Move_01"}, FramedLevel{"Move_02"}, FramedLevel{"Move_03"}, FramedLevel{"Move_04"},
                      FramedLevel{"Move_05"}, FramedLevel{"Move_06", 3.0f}, FramedLevel{"Move_07"},
                      FramedLevel{"Move_08"}, FramedLevel{"Move_09"}, FramedLevel{"Move_10"},
                      FramedLevel{"Move_11"}, FramedLevel{"Move_12"}, FramedLevel{"Traps_01"}, FramedLevel{"Traps_02"},
                      FramedLevel{"Traps_03"}, FramedLevel{"Traps_04"}, FramedLevel{"Traps_05"},
                      FramedLevel{"Traps_06"}, FramedLevel{"Traps_07"}, FramedLevel{"Traps_08"},
                      FramedLevel{"Traps_09"}, FramedLevel{"Traps_10"}, FramedLevel{"Traps_11"},
                      FramedLevel{"Traps_12"}, FramedLevel{"Traps_13"},
                      FramedLevel{"Virus_01"}, FramedLevel{"Virus_02"}, FramedLevel{"Virus_03"},
                      FramedLevel{"Virus_04"}, FramedLevel{"Virus_05"}, FramedLevel{"Light_01"},
                      FramedLevel{"Light_02"}, FramedLevel{"Light_03", 2.5f}, FramedLevel{"Light_04"}, FramedLevel{"Endless_01"},
                      FramedLevel{"Runner_01"}),
    LevelName);

}  // namespace
