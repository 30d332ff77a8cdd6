#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "tests/support/ContentLevel.h"
#include "creatures/CharacterStates.h"
#include "creatures/PathFinder.h"
#include "engine/input/InputState.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "genome/BlorinEnums.h"
#include "genome/ProceduralBase.h"
#include "level/PowerUpAntivirusSpawner.h"
#include "level/Virus.h"
#include "level/VirusStunned.h"
#include "ui/SP_UI_TouchScreen.h"

namespace {

using namespace Tolvan::Blorins::BlorinsWorld;
using namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI;
using Tolvan::Blorins::BlorinShape;
using Tolvan::Blorins::ProceduralBase;

template <class T>
T* Find() {
  auto found = engine::SceneManager::GetActiveScene()->FindComponents<T>(true);
  return found.empty() ? nullptr : found.front();
}

// A demo level of the game's content with a finger on its screen: a tap lands where the main
// camera sees a point of the level.
class CreatureTaps : public leveltest::ContentLevelTest {
 protected:
  void Load(const char* level) {
    Boot();
    ASSERT_TRUE(engine::SceneManager::LoadScene(level));
    script_ = std::make_shared<engine::ScriptedInput>();
    engine::InputState::Current().SetSource(script_);
    screen = Find<SP_UI_TouchScreen>();
    ASSERT_NE(screen, nullptr) << level << " has creature taps";
  }

  // The first creature out, walking on the floor clear of the start tube.
  BlorinInGame* WalkingCreature() {
    BlorinInGame* found = nullptr;
    RunSecondsUntil(
        [&] {
          engine::SceneObject* first = Roster()->GetBlorinInState(BlorinInGameState::Spawned);
          auto* blorin = first ? first->GetComponent<BlorinInGame>() : nullptr;
          if (blorin && blorin->states()->currentState == blorin->states()->walking &&
              blorin->transform()->position().x > 3.0f)
            found = blorin;
          return found != nullptr;
        },
        60.0f);
    return found;
  }

  // Finger down over the point, up in the next frame; the click is handled in the up frame.
  void TapAt(const glm::vec3& world) {
    const glm::vec3 at = engine::Camera::main()->WorldToScreenPoint(world);
    const glm::vec2 pixel(at.x, at.y);
    const long frame = engine::Time::frameCount() + 1;
    script_->At(frame, [pixel](engine::InputState& s) { s.TouchDown(0, pixel); });
    script_->At(frame + 1, [pixel](engine::InputState& s) { s.TouchUp(0, pixel); });
    engine_.RunFrames(2);
  }
  void Tap(BlorinInGame* blorin) { TapAt(blorin->transform()->position() + glm::vec3(0.0f, 0.5f, 0.0f)); }

  bool Playing() { return CurrentSubstate() == "PlayingSubstate"; }
  static bool Current(BlorinInGame* blorin, const engine::Ref<CharacterState>& state) {
    return blorin->states()->currentState == state;
  }

  SP_UI_TouchScreen* screen = nullptr;

 private:
  std::shared_ptr<engine::ScriptedInput> script_;
};

// A square creature hops and walks faster for three seconds.
TEST_F(CreatureTaps, ASquareCreatureHopsAndRunsFasterForThreeSeconds) {
  Load("Move_01");
  BlorinInGame* blorin = WalkingCreature();
  ASSERT_NE(blorin, nullptr);
  blorin->GetComponentInChildren<ProceduralBase>()->_shape = BlorinShape::Square;
  Tap(blorin);
  ASSERT_EQ(screen->touchedBlorins.size(), 1u);
  EXPECT_TRUE(Current(blorin, blorin->states()->jumping));
  EXPECT_FLOAT_EQ(blorin->rigidBody()->velocity().y, 2.25f);
  EXPECT_EQ(blorin->pathFinder()->_additionalSpeed, 1.0f);
  ASSERT_TRUE(RunSecondsUntil([&] { return blorin->pathFinder()->_additionalSpeed == 0.0f; }, 3.5f));
  EXPECT_TRUE(RunSecondsUntil([&] { return Current(blorin, blorin->states()->walking); }, 2.0f)) << "walks on";
}

// A sphere-shaped creature jumps straight up with a little push forward.
TEST_F(CreatureTaps, ASphereCreatureJumpsHigh) {
  Load("Move_01");
  BlorinInGame* blorin = WalkingCreature();
  ASSERT_NE(blorin, nullptr);
  blorin->GetComponentInChildren<ProceduralBase>()->_shape = BlorinShape::Sphere;
  const float ground = blorin->transform()->position().y;
  Tap(blorin);
  EXPECT_TRUE(Current(blorin, blorin->states()->jumping));
  EXPECT_FLOAT_EQ(blorin->rigidBody()->velocity().y, 7.0f);
  EXPECT_EQ(blorin->pathFinder()->_additionalSpeed, 0.0f);
  float top = ground;
  RunSecondsUntil(
      [&] {
        top = std::max(top, blorin->transform()->position().y);
        return Current(blorin, blorin->states()->walking);
      },
      4.0f);
  EXPECT_GT(top - ground, 2.0f) << "seven units a second up is a jump of two and a half";
  EXPECT_TRUE(Current(blorin, blorin->states()->walking)) << "lands and walks on";
}

// A triangular creature stands still for a second and a half, then walks on; a second tap in
// its cooldown does nothing.
TEST_F(CreatureTaps, ATriangleCreatureStopsForAMomentAndCoolsDown) {
  Load("Move_01");
  BlorinInGame* blorin = WalkingCreature();
  ASSERT_NE(blorin, nullptr);
  blorin->GetComponentInChildren<ProceduralBase>()->_shape = BlorinShape::Triangle;
  Tap(blorin);
  EXPECT_TRUE(Current(blorin, blorin->states()->idling));
  // It slides to a halt, then stands.
  engine_.RunFrames(15);
  const float x = blorin->transform()->position().x;
  engine_.RunFrames(15);
  EXPECT_TRUE(Current(blorin, blorin->states()->idling));
  EXPECT_NEAR(blorin->transform()->position().x, x, 0.05f) << "stands still";
  ASSERT_TRUE(RunSecondsUntil([&] { return Current(blorin, blorin->states()->walking); }, 1.0f));
  Tap(blorin);
  EXPECT_TRUE(Current(blorin, blorin->states()->walking)) << "in its cooldown";
  EXPECT_EQ(screen->touchedBlorins.size(), 1u);
}

// A tap on the empty floor hits nobody and starts no cooldown.
TEST_F(CreatureTaps, ATapOnNobodyDoesNothing) {
  Load("Move_01");
  BlorinInGame* blorin = WalkingCreature();
  ASSERT_NE(blorin, nullptr);
  TapAt(blorin->transform()->position() + glm::vec3(0.0f, 6.0f, 0.0f));
  EXPECT_TRUE(screen->touchedBlorins.empty());
  EXPECT_TRUE(Current(blorin, blorin->states()->walking));
}

struct VirusTapCase {
  const char* level;
  // The level lays the antivirus on the first creature's way.
  bool antivirus;
};

class VirusTaps : public CreatureTaps, public ::testing::WithParamInterface<VirusTapCase> {};

// A tap on a virus spends the antivirus the player holds on it, which stuns it; without one the
// tap does nothing to the virus.
TEST_P(VirusTaps, ATapOnAVirusSpendsTheAntivirusOnIt) {
  Load(GetParam().level);
  if (GetParam().antivirus) {
    ASSERT_TRUE(RunSecondsUntil([] { return PowerUpAntivirusSpawner::activeInInventory; }, 60.0f)) << "caught on the way";
  }
  Virus* virus = Find<Virus>();
  ASSERT_NE(virus, nullptr);
  // The licker comes into the camera's view as it walks toward the creatures.
  auto onScreen = [&] {
    const glm::vec3 at = engine::Camera::main()->WorldToScreenPoint(virus->transform()->position());
    return at.z > 0.0f && at.x > 100.0f && at.x < engine::Screen::width() - 100.0f;
  };
  ASSERT_TRUE(RunSecondsUntil([&] { return Playing() && onScreen(); }, 60.0f));
  TapAt(virus->transform()->position() + glm::vec3(0.0f, 0.5f, 0.0f));
  engine_.RunFrames(2);
  EXPECT_FALSE(PowerUpAntivirusSpawner::activeInInventory);
  EXPECT_EQ(virus->states()->IsInState<VirusStunned>(), GetParam().antivirus);
  EXPECT_TRUE(screen->touchedBlorins.empty()) << "no creature in the cast";
}

INSTANTIATE_TEST_SUITE_P(Levels, VirusTaps,
                         ::testing::Values(VirusTapCase{"Items_04", true}, VirusTapCase{"Virus_01", false}),
                         [](const ::testing::TestParamInfo<VirusTapCase>& info) {
                           return std::string(info.param.level);
                         });

}  // namespace
