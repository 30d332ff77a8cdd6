/*
 * Checks that attaching the dance behaviour to a creature starts its dance and stops its body,
 * using a recording state in place of the real ones.
 */
#include <gtest/gtest.h>

#include "tests/traps/TrapKindsWorld.h"
#include "traps/base/TrapPlatform.h"
#include "traps/behaviours/DanceableTrapBehaviour.h"

namespace trapkinds {
namespace {

// Reads what the behaviour kept.
class PeekingDance : public DanceableTrapBehaviour {
  ENGINE_TYPE(PeekingDance, DanceableTrapBehaviour)
  Character* creature() const { return character.get(); }
};

TEST(DanceableTest, ACreatureOnADanceFloorDancesStandingStill) {
  engine::Engine engine;
  Creature blorin = MakeCreature("Blorin", {0, 1, 0});
  auto* floor = engine::SceneObject::Create("Floor")->AddComponent<TrapPlatform>();
  floor->_type = PlatformType::DanceablePlatform;
  // The body starts out moving, so the zero velocity at the end must come from Init.
  blorin.body->SetVelocity({1, 0, 2});
  auto* dance = blorin.character->sceneObject()->AddComponent<PeekingDance>();
  dance->Init(blorin.character, floor, nullptr);
  EXPECT_EQ(dance->creature(), blorin.character);
  EXPECT_EQ(dance->trapController(), floor);
  // Comparing the whole list also rules out a second dance call or another recorded one.
  EXPECT_EQ(blorin.state->calls, (std::vector<std::string>{"dance"}));
  EXPECT_EQ(blorin.body->velocity(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace trapkinds
