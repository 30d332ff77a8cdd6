/*
 * Drives a tap-powered fan through a small physics world and checks what it does to creatures in
 * its air column. Taps go straight to the fan's handler, while the trigger box finds creatures
 * only as frames run, so tests place a creature, run frames, tap, and then look. A throw shows up
 * as a recorded jump on the creature's state; carrying shows up in the fan's impulsed list and in
 * the creature's drag and platform. The remaining tests cover the column's height, the loop sound
 * and the ways a creature leaves the fan.
 */
#include <gtest/gtest.h>

#include "tests/traps/TrapKindsWorld.h"
#include "creatures/CharacterCountingTrigger.h"
#include "engine/audio/AudioSource.h"
#include "level/BlorinInGame.h"
#include "level/PlayingSubstate.h"
#include "level/Virus.h"
#include "level/VirusFly.h"
#include "traps/fan/FanAudio.h"
#include "traps/fan/FanBody.h"
#include "traps/fan/TrapFan.h"

namespace trapkinds {
namespace {

// The layer of what blocks the column; creatures stand on the default layer.
constexpr int kObstacleLayer = 9;

// GoogleTest builds a new fixture for each test, so taps, carried creatures and column height
// never leak from one test to the next.
class FanTest : public ::testing::Test {
 protected:
  // A fan at the origin under a 4 m wide, 10 m tall air column, with its height marker 1 m below
  // it and a free-spinning rotor.
  void SetUp() override {
    auto* root = engine::SceneObject::Create("Fan");
    // The root stays inactive while its parts are added and wired, and is activated only once the
    // trigger box, the height marker and the ray mask are set.
    root->SetActive(false);
    auto* column = engine::SceneObject::Create("Column", root->transform());
    box = MakeTriggerBox(column, {4, 10, 4});
    // A height of 10 centred at 5 spans 0 to 10, so the column starts at the fan's own height.
    box->SetCenter({0, 5, 0});
    counter = column->AddComponent<CharacterCountingTrigger>();
    auto* rotorObject = engine::SceneObject::Create("Rotor", root->transform());
    rotor = rotorObject->AddComponent<engine::Rigidbody>();
    rotor->SetUseGravity(false);
    rotor->SetConstraints(engine::RigidbodyConstraints::FreezePosition);
    rotorObject->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    // The rotor's collider sits at the foot of the column. On layer 10 it is outside the ray mask,
    // which holds only bit 9, so it does not count as an obstacle.
    rotorObject->SetLayer(kObstacleLayer + 1);
    fanBody = rotorObject->AddComponent<FanBody>();
    fanBody->body = rotor;
    audio = root->AddComponent<FanAudio>();
    fan = root->AddComponent<TrapFan>();
    fan->triggerBox = counter;
    fan->lowerBound = MakePoint("Low", {0, -1, 0}, root->transform());
    fan->rayDetectionMask = 1 << kObstacleLayer;
    root->SetActive(true);
  }

  // Calls the handler directly and runs no frame, so several calls in a row land in the same
  // frame.
  void Tap() {
    MsgEvtTapChanged tap;
    tap.justPressed = true;
    fan->OnTapChanged(tap);
  }

  // The raw pointers below do not own anything; they point at objects that SetUp creates in the
  // world.
  engine::Engine engine;
  TrapFan* fan = nullptr;
  FanBody* fanBody = nullptr;
  FanAudio* audio = nullptr;
  engine::Rigidbody* rotor = nullptr;
  engine::BoxCollider* box = nullptr;
  CharacterCountingTrigger* counter = nullptr;
};

TEST_F(FanTest, WithoutTapsNothingIsLiftedAndTheRotorTurnsSlowly) {
  // The last argument leaves the creature without a floor, which is the state in which a running
  // fan would carry it.
  Creature blorin = MakeCreature("Blorin", {0, 2, 0}, false);
  engine.RunFrames(30);
  // Without this check the test would also pass if the column had simply not noticed the creature.
  ASSERT_EQ(counter->GetCharactersCount(), 1);
  EXPECT_EQ(fan->GetTapFrequency(), 0.0f);
  EXPECT_FALSE(fan->IsImpulsed(blorin.character));
  EXPECT_EQ(blorin.body->drag(), 0.0f);
  EXPECT_EQ(blorin.body->velocity(), Vector3(0.0f));
  EXPECT_GT(engine::Magnitude(rotor->angularVelocity()), 0.0f);
  EXPECT_EQ(rotor->maxAngularVelocity(), 50.0f);
  // The idle speed is checked as a range, since no single value is promised.
  EXPECT_GE(fanBody->minAngularVelocity, 2.0f);
  EXPECT_LE(fanBody->minAngularVelocity, 3.0f);
}

TEST_F(FanTest, FourQuickTapsGiveEightAndTheFrequencyFallsOneTapAFrame) {
  engine.RunFrames(1);
  // All four taps fall in one frame, and each is worth 2, as four taps in half a second make 8 a
  // second.
  for (int i = 0; i < 4; ++i) Tap();
  engine.Step();
  EXPECT_EQ(fan->GetTapFrequency(), 8.0f);
  std::vector<float> seen;
  // The limit of 20 makes a frequency that does not fall end in a failed comparison instead of an
  // endless loop.
  for (int i = 0; i < 20 && fan->GetTapFrequency() > 0.0f; ++i) {
    engine.Step();
    seen.push_back(fan->GetTapFrequency());
  }
  // Half a second of frames at 8, then one tap off per frame.
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(std::vector<float>(seen.end() - 4, seen.end()), (std::vector<float>{6, 4, 2, 0}));
}

TEST_F(FanTest, TheFirstTapThrowsTheCreaturesStandingInTheColumnAndASecondDoesNot) {
  Creature standing = MakeCreature("Standing", {0, 0.5f, 0});
  Creature airborne = MakeCreature("Airborne", {1, 3, 0}, false);
  Creature outside = MakeCreature("Outside", {8, 0.5f, 0});
  engine.RunFrames(2);
  Tap();
  // No frame runs between the tap and this check, so the throw has to happen inside the tap
  // handler.
  ASSERT_EQ(standing.state->jumps.size(), 1u);
  ExpectNear(standing.state->jumps[0].velocity, {0, 1, 0});
  EXPECT_TRUE(standing.state->jumps[0].rotate);
  EXPECT_TRUE(airborne.state->jumps.empty());
  EXPECT_TRUE(outside.state->jumps.empty());
  Tap();
  // A second throw could be recorded by the state or by the jumping component, so both lists are
  // added up.
  EXPECT_EQ(standing.state->jumps.size() + standing.jumping->jumps.size(), 1u);
}

TEST_F(FanTest, ACreatureWalkingIntoARunningColumnIsThrownAndIntoAStillOneIsNot) {
  Creature early = MakeCreature("Early", {8, 0.5f, 0});
  // The column reaches from -2 to 2 in x. Frames run with the creature outside at 8 first, so that
  // the move to 1 is seen as an entry.
  engine.RunFrames(2);
  early.character->transform()->SetPosition({1, 0.5f, 0});
  engine.RunFrames(2);
  EXPECT_TRUE(early.state->jumps.empty());
  Tap();
  Creature late = MakeCreature("Late", {8, 0.5f, 0});
  // The single tap still counts while these four frames run, so the fan is turning when the
  // creature walks in.
  engine.RunFrames(2);
  late.character->transform()->SetPosition({-1, 0.5f, 0});
  engine.RunFrames(2);
  ASSERT_EQ(late.state->jumps.size(), 1u);
  ExpectNear(late.state->jumps[0].velocity, {0, 1, 0});
}

TEST_F(FanTest, VirusesAreThrownForwardButNeverCarriedAndFlyingOnesNotAtAll) {
  Creature virus = MakeCreature<Virus>("Virus", {0, 0.5f, 0}, true, true);
  Creature fly = MakeCreature<VirusFly>("Fly", {1, 0.5f, 0}, true, true);
  engine.RunFrames(2);
  virus.pathFinder->_currDir = {3, 2, 4};
  Tap();
  ASSERT_EQ(virus.state->jumps.size(), 1u);
  // The height of the path direction is dropped: (3, 4) has length 5 and becomes (0.6, 0.8), taken
  // at forward speed 3. The upward part is 1, as for other creatures.
  ExpectNear(virus.state->jumps[0].velocity, {3 * 0.6f, 1, 3 * 0.8f});
  EXPECT_TRUE(fly.state->jumps.empty());
  // Off the floor and tapped every frame, the virus meets the conditions under which another
  // creature is carried, so only its kind keeps it out.
  virus.floor->_hasFloor = false;
  for (int i = 0; i < 6; ++i) {
    Tap();
    engine.Step();
  }
  EXPECT_FALSE(fan->IsImpulsed(virus.character));
  EXPECT_EQ(virus.body->drag(), 0.0f);
  EXPECT_EQ(fan->ToIntendedPositionVelocity(virus.character), Vector3(0.0f));
}

TEST_F(FanTest, ACreatureOnAnElevatorIsNeitherThrownNorLiftedButItsLandingIsHeard) {
  Creature rider = MakeCreature("Rider", {0, 0.5f, 0});
  rider.character->_currentPlatformType = PlatformType::Elevator;
  engine.RunFrames(2);
  Tap();
  EXPECT_TRUE(rider.state->jumps.empty());
  // With the floor gone, the elevator is what still keeps the rider from being lifted.
  rider.floor->_hasFloor = false;
  for (int i = 0; i < 4; ++i) engine.Step();
  EXPECT_FALSE(fan->IsImpulsed(rider.character));
  EXPECT_EQ(rider.body->drag(), 0.0f);
  // Carried all the same (as a lift would carry it), a landing on another creature frees it.
  fan->impulsedCharacters.emplace_back(rider.character);
  // The event is raised by hand. The fan has to be listening to this creature even though it never
  // threw or lifted it.
  rider.character->onCharacterBellow.Raise(rider.character);
  EXPECT_FALSE(fan->IsImpulsed(rider.character));
}

TEST_F(FanTest, TappingLiftsTheCreaturesInTheAirAndTheFanBecomesTheirPlatform) {
  Creature blorin = MakeCreature("Blorin", {0, 1, 0}, false);
  engine.RunFrames(2);
  for (int i = 0; i < 3; ++i) Tap();
  engine.RunFrames(3);
  EXPECT_TRUE(fan->IsImpulsed(blorin.character));
  EXPECT_EQ(blorin.body->drag(), 1.0f);
  EXPECT_GT(blorin.body->velocity().y, 0.0f);
  EXPECT_EQ(blorin.character->_currPlatform.get(), fan);
  EXPECT_EQ(blorin.character->_currentPlatformType, fan->_type);
  // Its own velocity, with the vertical speed of the fan's body (none here).
  EXPECT_EQ(fan->velocity(blorin.character), blorin.body->velocity());
  // Touching floor inside the column ends the carrying.
  blorin.floor->_hasFloor = true;
  engine.RunFrames(2);
  EXPECT_FALSE(fan->IsImpulsed(blorin.character));
  // The fan reports a velocity only for creatures it carries, so this is zero whatever the body
  // itself is still doing.
  EXPECT_EQ(fan->velocity(blorin.character), Vector3(0.0f));
}

TEST_F(FanTest, LeavingTheColumnRestoresThePlatformOfTheFloorSensor) {
  Creature blorin = MakeCreature("Blorin", {0, 1, 0}, false);
  auto* ground = engine::SceneObject::Create("Ground")->AddComponent<Platform>();
  ground->_type = PlatformType::Path;
  // The ground is set on the floor sensor and not on the creature, so the value found after
  // leaving can only have come from the sensor.
  blorin.floor->_currPlatform = ground;
  blorin.floor->_currPlatformType = PlatformType::Path;
  engine.RunFrames(2);
  Tap();
  engine.RunFrames(3);
  ASSERT_EQ(blorin.character->_currPlatform.get(), fan);
  blorin.character->transform()->SetPosition({9, 1, 0});
  engine.RunFrames(2);
  EXPECT_FALSE(fan->IsImpulsed(blorin.character));
  EXPECT_EQ(blorin.body->drag(), 0.0f);
  EXPECT_EQ(blorin.character->_currPlatform.get(), ground);
  EXPECT_EQ(blorin.character->_currentPlatformType, PlatformType::Path);
}

TEST_F(FanTest, TheLowestCarriedCreatureIsPulledToTheCentreAndTheOthersDriftOutwards) {
  fan->toCenterMultiplier = 2.0f;
  fan->toOutsideMultiplier = 0.5f;
  Creature low = MakeCreature("Low", {1, 1, 0}, false, true);
  Creature tie = MakeCreature("Tie", {-1, 1, 1}, false, true);
  Creature high = MakeCreature("High", {0, 3, 1}, false, true);
  engine.RunFrames(2);
  ASSERT_EQ(counter->GetCharactersCount(), 3);
  // Equal heights are decided by order, so the test first makes sure that Tie comes after Low. The
  // carried list below is filled in the same order.
  ASSERT_EQ(counter->GetCharactersList()[1].get(), tie.character);
  high.pathFinder->_currDir = {0, 5, -2};
  low.pathFinder->_currDir = {0, 0, 1};
  fan->impulsedCharacters = {low.character, tie.character, high.character};
  // The later of two at the same height counts as the lowest.
  ExpectNear(fan->ToIntendedPositionVelocity(tie.character), {2, 0, -2});
  // The path direction is flattened and normalized before it is scaled: (0, 5, -2) becomes (0, 0,
  // -1), and half of that is -0.5.
  ExpectNear(fan->ToIntendedPositionVelocity(high.character), {0, 0, -0.5f});
  ExpectNear(fan->ToIntendedPositionVelocity(low.character), {0, 0, 0.5f});
  fan->impulsedCharacters.clear();
  EXPECT_EQ(fan->ToIntendedPositionVelocity(tie.character), Vector3(0.0f));
}

TEST_F(FanTest, AnObstacleShortensTheColumnAndItGrowsBackWhenTheObstacleGoes) {
  auto* clip = engine::SceneObject::Create("Obstacle");
  clip->SetLayer(kObstacleLayer);
  clip->transform()->SetPosition({0, 2.5f, 0});
  clip->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
  Creature above = MakeCreature("Above", {0, 6, 0}, false);
  engine.RunFrames(3);
  // The obstacle is 1 m tall and centred at 2.5, so its underside is at 2. The column ends there,
  // with its centre at 1, and its width does not change.
  EXPECT_NEAR(box->size().y, 2.0f, 1e-4f);
  EXPECT_NEAR(box->center().y, 1.0f, 1e-4f);
  EXPECT_EQ(box->size().x, 4.0f);
  // At 6 m the creature is now above the shortened column, so it is not counted and the taps below
  // do not lift it.
  EXPECT_EQ(counter->GetCharactersCount(), 0);
  for (int i = 0; i < 3; ++i) Tap();
  engine.RunFrames(2);
  EXPECT_FALSE(fan->IsImpulsed(above.character));
  engine::Object::DestroyImmediate(clip);
  engine.RunFrames(3);
  EXPECT_EQ(box->size().y, 10.0f);
  EXPECT_EQ(box->center().y, 5.0f);
  // The full height is kept apart from the box's current size; otherwise the shortened column
  // could not find its way back to 10.
  EXPECT_EQ(fan->maxHeight, 10.0f);
}

TEST_F(FanTest, AClearedSoundFlagStopsTheLoop) {
  EXPECT_TRUE(audio->enabled());
  fan->SetLaunchSfx(false);
  engine.Step();
  EXPECT_FALSE(audio->enabled());
}

TEST_F(FanTest, WithoutALoopClipTheFanSaysSoOnceAndWorksInSilence) {
  // The capture starts after SetUp has activated the fan, so the one message counted comes from
  // the frames or the tap that follow.
  engine::LogCapture log;
  Creature blorin = MakeCreature("Blorin", {0, 1, 0}, false);
  engine.RunFrames(2);
  Tap();
  engine.RunFrames(2);
  EXPECT_EQ(audio->audioSource.get(), nullptr);
  EXPECT_TRUE(fan->IsImpulsed(blorin.character));
  EXPECT_EQ(log.Count("[FanAudio] AudioClip is null so we are not reproducing anything."), 1) << log.Text();
}

TEST_F(FanTest, TheLoopsPitchEasesTowardTheFrequencyAndItIsSilentAtPitchZero) {
  auto* source = engine::SceneObject::Create("Source")->AddComponent<engine::AudioSource>();
  // Easing starts from the current pitch, so a known start of 0 makes the next value exact: 0 + (4
  // - 0) / 30.
  source->pitch = 0.0f;
  audio->audioSource = source;
  engine.Step();
  ASSERT_EQ(source->pitch, 0.0f);
  EXPECT_EQ(source->volume, 0.0f);
  // Above the highest frequency the target is the highest pitch, 4, eased by a thirtieth.
  audio->AdjustAudio(20.0f);
  EXPECT_NEAR(source->pitch, 4.0f / 30.0f, 1e-5f);
  EXPECT_EQ(source->volume, 1.0f);
  audio->audioSource = nullptr;
  // With the source taken away the call must neither fail nor touch the old source, whose pitch
  // stays as it was.
  audio->AdjustAudio(12.0f);
  EXPECT_NEAR(source->pitch, 4.0f / 30.0f, 1e-5f);
}

TEST_F(FanTest, ARemovedCreatureIsNeitherCarriedNorCountedAndRaisesNoExit) {
  Creature lifted = MakeCreature("Lifted", {0, 2, 0});
  Creature other = MakeCreature("Other", {1, 2, 0});
  engine.RunFrames(2);
  ASSERT_EQ(counter->GetCharactersCount(), 2);
  int exits = 0;
  counter->onCharacterExitEvent.Add(this, [&exits](Character*) { ++exits; });
  // The drag and the list are set by hand, so the test needs no taps and a reset to 0 is visible.
  lifted.body->SetDrag(0.8f);
  fan->impulsedCharacters = {lifted.character, other.character};
  fan->RemoveCharacter(lifted.character);
  EXPECT_EQ(lifted.body->drag(), 0.0f);
  EXPECT_FALSE(fan->IsImpulsed(lifted.character));
  EXPECT_TRUE(fan->IsImpulsed(other.character));
  ASSERT_EQ(counter->GetCharactersCount(), 1);
  EXPECT_EQ(counter->GetCharactersList()[0].get(), other.character);
  EXPECT_EQ(exits, 0);
  // Null is accepted, and a fan without a trigger box still drops the creature from its carried
  // list.
  fan->RemoveCharacter(nullptr);
  fan->triggerBox = nullptr;
  fan->RemoveCharacter(other.character);
  EXPECT_FALSE(fan->IsImpulsed(other.character));
}

TEST_F(FanTest, ACreatureThatDiesOrIsRescuedInTheAirLeavesTheFanAtOnce) {
  // Lambdas without captures convert to plain function pointers, which lets one loop raise two
  // events that take different arguments.
  struct Case {
    const char* name;
    void (*raise)(BlorinInGame*);
  };
  const Case cases[] = {
      {"dead", [](BlorinInGame* b) { PlayingSubstate::onBlorinDeadEvent.Raise(b); }},
      {"rescued", [](BlorinInGame* b) { PlayingSubstate::onBlorinRescuedEvent.Raise(1, b); }},
  };
  for (const Case& c : cases) {
    // The creature has to be created as a BlorinInGame, or the static_cast below would be invalid.
    Creature blorin = MakeCreature<BlorinInGame>(c.name, {0, 1, 0}, false);
    engine.RunFrames(2);
    for (int i = 0; i < 3; ++i) Tap();
    engine.RunFrames(2);
    ASSERT_TRUE(fan->IsImpulsed(blorin.character)) << c.name;
    c.raise(static_cast<BlorinInGame*>(blorin.character));
    // Checked before another frame runs, so the event handler itself must release the creature.
    EXPECT_FALSE(fan->IsImpulsed(blorin.character)) << c.name;
    EXPECT_EQ(counter->GetCharactersCount(), 0) << c.name;
    EXPECT_EQ(blorin.body->drag(), 0.0f) << c.name;
    engine::Object::DestroyImmediate(blorin.character->sceneObject());
    // The frames let the three taps run out, so that the next case starts with a still fan.
    engine.RunFrames(20);
  }
}

}  // namespace
}  // namespace trapkinds
