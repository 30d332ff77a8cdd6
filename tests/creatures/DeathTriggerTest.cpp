/*
 * Places kill volumes in a scene and checks what a creature goes through when one reaches it:
 * which trigger hash ends up in the Dying config, whether the rail camera lets go, whether the
 * floor is reported lost and whether a burst is launched. One parameterised test runs the mode
 * table; the others cover a plain crate, a scene where no rail camera is found and a creature
 * already dying. A volume gets its mode after creation, so its fields must be set before the
 * frames that handle contact.
 */
#include <gtest/gtest.h>

#include "tests/creatures/VolumesScene.h"
#include "cameras/RailCamera.h"
#include "creatures/DeathTrigger.h"
#include "creatures/Dying.h"
#include "creatures/FloorDetector.h"
#include "creatures/Idling.h"

namespace volumetest {
namespace {

using Tolvan::Blorins::HashBlorins;
using KillMode = DeathTrigger::KillMode;

struct KillCase {
  const char* name;
  KillMode mode;
  bool cameraUnfollow;
  // 0 for the burst, which has no animation.
  int trigger;
  // The expected outcome, not the input flag: Falling has it true even when cameraUnfollow is
  // false.
  bool unfollowed;
  bool floorLost;
};

class DeathVolume : public VolumesTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(DeathVolume, KillsTheEnteringCreatureItsWay) {
  const KillCase& k = GetParam();
  RailCamera* rail = Level().rail;
  rail->FollowCharacter(c->sceneObject());
  int floorLosses = 0;
  c->floorDetector()->onFloorLosedEvent.Add(c->sceneObject(), [&] { ++floorLosses; });
  ASSERT_TRUE(c->floorDetector()->_hasFloor);

  auto* volume = Volume<DeathTrigger>("Death", Vector3(3, 0.5f, 0), Vector3(2, 2, 2));
  volume->mode = k.mode;
  volume->cameraUnfollow = k.cameraUnfollow;
  engine.RunFrames(2);
  ASSERT_TRUE(m->IsInState<Idling>()) << "still outside the volume";
  c->transform()->SetPosition(Vector3(3, 0.02f, 0));
  // Either condition ends the wait, because a burst switches the object off in the frame of the
  // kill and may not be seen as Dying.
  ASSERT_TRUE(RunSecondsUntil([&] { return m->IsInState<Dying>() || !c->sceneObject()->activeSelf(); }, 0.5f));

  EXPECT_EQ(rail->IsFollowing(c->sceneObject()), !k.unfollowed);
  EXPECT_EQ(floorLosses, k.floorLost ? 1 : 0);
  if (k.floorLost) {
    EXPECT_FALSE(c->floorDetector()->_hasFloor);
    EXPECT_EQ(c->floorDetector()->_currPlatformType, PlatformType::None);
  }
  if (k.trigger == 0) {
    EXPECT_FALSE(c->sceneObject()->activeSelf()) << "a burst ends the creature in the same frame";
    EXPECT_EQ(Launches("Blorin_explode"), 1);
  } else {
    // The static_cast checks nothing itself; it relies on the wait above having ended in Dying.
    const DyingConfig& config = static_cast<Dying*>(m->currentState.get())->dyingConfig;
    EXPECT_EQ(config.animTriggerHash, k.trigger);
    EXPECT_FLOAT_EQ(config.timeToShadeOut, 1.0f);
    EXPECT_FALSE(config.explode);
    EXPECT_TRUE(c->sceneObject()->activeSelf());
    // The shade-out starts only after timeToShadeOut, here 1.0 s, so the creature has to stay
    // active for longer than that.
    EXPECT_GT(SecondsUntil([&] { return !c->sceneObject()->activeSelf(); }, 5.0f), 1.0f);
    EXPECT_EQ(Launches("Blorin_explode"), 0);
  }
  EXPECT_EQ(offs->offs, 1);
}

// Each mode appears with the camera flag off and on. Falling is the one mode that also loses the
// floor.
INSTANTIATE_TEST_SUITE_P(
    Modes, DeathVolume,
    ::testing::Values(KillCase{"Explosive", KillMode::Explosive, false, 0, false, false},
                      KillCase{"ExplosiveUnfollow", KillMode::Explosive, true, 0, true, false},
                      KillCase{"Crush", KillMode::Crush, false, HashBlorins::_hashCrushedFloor, false, false},
                      KillCase{"CrushUnfollow", KillMode::Crush, true, HashBlorins::_hashCrushedFloor, true, false},
                      KillCase{"Falling", KillMode::Falling, false, HashBlorins::_hashFallingDead, true, true},
                      KillCase{"FallingUnfollow", KillMode::Falling, true, HashBlorins::_hashFallingDead, true, true},
                      KillCase{"Drawn", KillMode::Drawn, false, HashBlorins::_HashDrawnDead, false, false},
                      KillCase{"DrawnUnfollow", KillMode::Drawn, true, HashBlorins::_HashDrawnDead, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VolumesTest, ADeathVolumeIgnoresBodiesThatAreNoCreature) {
  auto* volume = Volume<DeathTrigger>("Death", Vector3(5, 0.5f, 5), Vector3(2, 2, 2));
  volume->mode = KillMode::Explosive;
  auto* crate = engine::SceneObject::Create("Crate");
  crate->transform()->SetPosition(Vector3(5, 3, 5));
  crate->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.5f));
  crate->AddComponent<engine::Rigidbody>();
  engine.RunFrames(60);
  EXPECT_TRUE(crate->activeSelf());
  EXPECT_LT(crate->transform()->position().y, 2.0f) << "the crate fell through the volume";
  EXPECT_TRUE(m->IsInState<Idling>());
}

TEST_F(NoRailTest, ADeathVolumeWithoutARailCameraStillKills) {
  engine::LogCapture log;
  // The log capture must already exist here, since the message is expected by the time the volume
  // has been created.
  auto* volume = Volume<DeathTrigger>("Death", Vector3(0, 0.5f, 0), Vector3(2, 2, 2));
  EXPECT_TRUE(log.Contains("found no rail camera"));
  volume->mode = KillMode::Falling;
  ASSERT_TRUE(RunSecondsUntil([&] { return m->IsInState<Dying>(); }, 0.5f));
  EXPECT_GT(SecondsUntil([&] { return !c->sceneObject()->activeSelf(); }, 5.0f), 0.0f);
}

TEST_F(VolumesTest, ACreatureAlreadyDyingIsNotKilledTwice) {
  m->doIdle();
  c->OnCrushed(2.0f);
  CharacterState* dying = m->currentState.get();
  auto* volume = Volume<DeathTrigger>("Death", Vector3(0, 0.5f, 0), Vector3(2, 2, 2));
  volume->mode = KillMode::Explosive;
  // Called directly, so the result doesn't depend on a contact being detected. An accepted
  // Explosive kill would switch the creature off and launch a burst.
  volume->KillCharacter(c);
  EXPECT_EQ(m->currentState.get(), dying);
  EXPECT_TRUE(c->sceneObject()->activeSelf());
  EXPECT_EQ(Launches("Blorin_explode"), 0);
}

}  // namespace
}  // namespace volumetest
