/*
 * Checks the creature's animator controller asset against the name hashes that drive it. A table
 * of names and hash fields is first compared with CRC-32 values, then each entry is looked up in
 * the loaded controller as a parameter or a state. The fixture loads the controller, binds it to
 * an animated object and adds the wrapper through which state events are subscribed. Tests then
 * set parameters by hash, advance the animator and compare the state it has reached by name.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/animation/AnimationTestSupport.h"
#include "engine/data/AssetDatabase.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "framework/services/HashCommon.h"

using namespace engine;
using Tolvan::Blorins::HashBlorins;

namespace {

// The hash is a signed int, so a CRC-32 with its top bit set shows up as a negative number, as it
// does for "walk" in the known values below.
struct Named {
  const char* name;
  int hash;
};

// Every name of the table, with its field.
const Named kTable[] = {
    {"angry", HashBlorins::_hashAngry}, {"appear", HashBlorins::_hashAppear}, {"alert", HashBlorins::_hashAlert},
    {"alert_start", HashBlorins::_hashAlertStart}, {"born", HashBlorins::_hashBorn},
    {"disappear", HashBlorins::_hashDisappear}, {"disappeared", HashBlorins::_hashDisappeared},
    {"DisappearPipe", HashBlorins::_hashDisappearPipe}, {"being_eaten", HashBlorins::_hashBeingEaten},
    {"stunned", HashBlorins::_hashStunned}, {"camera_selfie", HashBlorins::_hashCameraSelfie},
    {"crushed_floor", HashBlorins::_hashCrushedFloor}, {"drawn_dead", HashBlorins::_HashDrawnDead},
    {"dance", HashBlorins::_hashDance}, {"enter_tube", HashBlorins::_hashEnterTube},
    {"enter_door", HashBlorins::_hashEnterDoor}, {"eat_blorin", HashBlorins::_hashEatBlorin},
    {"eating", HashBlorins::_hashEating}, {"eat", HashBlorins::_hashEat}, {"hungry", HashBlorins::_hashHungry},
    {"exit", HashBlorins::_hashExit}, {"exit_stun", HashBlorins::_hashExitStun}, {"exit_tube", HashBlorins::_hashExitTube},
    {"falling", HashBlorins::_hashFalling}, {"falling_dead", HashBlorins::_hashFallingDead},
    {"hammer_dead", HashBlorins::_hashHammerDead}, {"has_floor", HashBlorins::_hashHasFloor},
    {"hi", HashBlorins::_hashHi}, {"idle", HashBlorins::_hashIdle},
    {"is_in_path_plattform", HashBlorins::_hashIsInPathPlattform}, {"jump", HashBlorins::_hashJump},
    {"jump_medium", HashBlorins::_hashJumpMedium}, {"jump_high", HashBlorins::_hashJumpHigh},
    {"land", HashBlorins::_hashLand}, {"land_hard", HashBlorins::_hashLandHard}, {"land_walk", HashBlorins::_hashLandWalk},
    {"laugh", HashBlorins::_hashLaugh}, {"lose", HashBlorins::_hashLose}, {"lose_in", HashBlorins::_hashLoseIn},
    {"new_blorin", HashBlorins::_hashNewBlorin}, {"non_walkable_floor", HashBlorins::_hashNonWalkableFloor},
    {"ouch", HashBlorins::_hashOuch}, {"powerup_hammer", HashBlorins::_hashPowerUpHammer},
    {"scary", HashBlorins::_hashScary}, {"shake", HashBlorins::_hashShake},
    {"start_camera_selfie", HashBlorins::_hashStartCameraSelfie}, {"thanks", HashBlorins::_hashThanks},
    {"turn_180", HashBlorins::_hashTurn180}, {"virus_event", HashBlorins::_hashVirusEvent},
    {"virus_event_appear", HashBlorins::_hashVirusEventAppear}, {"walk", HashBlorins::_hashWalk},
    {"win", HashBlorins::_hashWin},
};

class Creature : public ::testing::Test {
 protected:
  void SetUp() override {
    controller = AssetDatabase::Get().Load<AnimatorController>("controllers/creature.json");
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs with a null
    // controller.
    ASSERT_NE(controller, nullptr);
    animator = MakeAnimated(controller, "Blorin");
    wrapper = animator->sceneObject()->AddComponent<AnimatorControllerWrapper>();
  }
  // Looks at layer 0 only; the arms test queries its own layer directly.
  bool In(const char* state) { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
  // Advances the animator alone, not the engine, in steps of 1/30 s. Rounding keeps a product that
  // lands just under a whole number from losing a step: 1.7 s gives 51 updates and 0.1 s gives 3.
  void Run(float seconds) {
    for (int i = 0; i < int(std::lround(seconds * 30.0f)); ++i) animator->Update(1.0f / 30.0f);
  }
  // Declared first, so the engine exists before SetUp uses the asset database. The pointers below
  // are borrowed and never deleted here.
  Engine engine;
  AnimatorController* controller = nullptr;
  Animator* animator = nullptr;
  AnimatorControllerWrapper* wrapper = nullptr;
};

// Counts the state events it subscribed to.
class Counter : public Behaviour {
 public:
  ENGINE_TYPE(Counter, Behaviour)
  int calls = 0;
  void Count() { ++calls; }
};

// What the stunned state does when the animator leaves its stun machine.
class StunEnd : public Behaviour {
 public:
  ENGINE_TYPE(StunEnd, Behaviour)
  int calls = 0;
  // Needs the wrapper on the same object. A bool keeps its value until code clears it, so stunned
  // is lowered here, and a leftover exit_stun is dropped so that it can't act on a later stun.
  void OnStateExit() {
    ++calls;
    GetComponent<AnimatorControllerWrapper>()->SetBool(HashBlorins::_hashStunned, false);
    GetComponent<AnimatorControllerWrapper>()->ResetTrigger(HashBlorins::_hashExitStun);
  }
};

}  // namespace

// The fixed numbers guard the hash function itself: comparing the fields with StringToHash alone
// would pass if both were wrong in the same way.
TEST(NameHashes, AreTheCrc32OfTheNames) {
  // CRC-32 values worked out independently of the engine.
  const Named known[] = {{"walk", -1919845803}, {"idle", -601574123},     {"DisappearPipe", -982123039},
                         {"ouch", 495076348},   {"land_walk", 509952412}, {"non_walkable_floor", 2061995180}};
  // Must keep the order of known, because the loop pairs the two arrays by index.
  const int table[] = {HashBlorins::_hashWalk, HashBlorins::_hashIdle, HashBlorins::_hashDisappearPipe,
                       HashBlorins::_hashOuch, HashBlorins::_hashLandWalk, HashBlorins::_hashNonWalkableFloor};
  for (size_t i = 0; i < std::size(known); ++i) EXPECT_EQ(table[i], known[i].hash) << known[i].name;
  EXPECT_EQ(Tolvan::Blorins::HashCommon::_hashNull, 0);
  EXPECT_NE(StringToHash("disappearpipe"), HashBlorins::_hashDisappearPipe) << "names are case-sensitive";
  // Pins the row count, since a row dropped from kTable would just shorten the loop below without
  // failing it.
  EXPECT_EQ(std::size(kTable), 52u);
  for (const Named& n : kTable) EXPECT_EQ(n.hash, StringToHash(n.name)) << n.name;
}

// A name may be both: "walk" is a bool that tests set and a state that they expect to reach.
TEST_F(Creature, EveryTableNameIsAParameterOrAState) {
  for (const Named& n : kTable) {
    bool state = false;
    // A state belongs to one layer, so every layer is asked, and one hit is enough.
    for (int l = 0; l < animator->layerCount(); ++l) state = state || animator->HasState(l, n.hash);
    EXPECT_TRUE(animator->HasParameter(n.hash) || state) << n.name;
  }
  // Hashes are case-sensitive, so states such as "Jump" are not covered by the table's "jump" and
  // are looked up by their own names.
  for (const char* s : {"DisappearPipe", "idle", "dance", "walk", "AppearPipe", "Jump", "Land", "LandWalk",
                        "StartEnterTube", "InTube", "ExitTube"})
    EXPECT_TRUE(animator->HasState(0, StringToHash(s))) << s;
}

TEST_F(Creature, ClipLengthsAreWholeAnimationFrames) {
  for (int i = 0; i < controller->clipCount(); ++i) {
    // Length is in seconds: 0.5 s gives 15 frames and passes, while 0.51 s gives 15.3 and fails.
    // The tolerance only absorbs float error.
    float frames = controller->clip(i)->length * 30.0f;
    EXPECT_NEAR(frames, std::round(frames), 1e-3f) << controller->clip(i)->name();
    EXPECT_GT(frames, 0.0f);
  }
}

TEST_F(Creature, TheStatesThatGameCodeFollowsCarryNotifiers) {
  for (const char* s : {"AppearPipe", "LandWalk", "Jump", "Land", "Stunned", "StartEnterTube", "InTube", "ExitTube",
                        "DisappearPipe", "walk", "idle", "dance", "ouch"})
    EXPECT_TRUE(wrapper->HasBehaviourEvent(s)) << s;
}

TEST_F(Creature, ALifeFromTheStartTubeThroughAJumpToATeleport) {
  auto* counter = animator->sceneObject()->AddComponent<Counter>();
  // Subscribed before the first update, so the exit from the opening state can't be missed.
  wrapper->SubscribeBehaviourEvent("AppearPipe", BehaviourEvent::StateExit, counter, &Counter::Count);
  int landPuffs = 0, turns = 0;
  animator->RegisterEvent("OnExitTubeLand", [&](const AnimationEvent&) { ++landPuffs; });
  animator->RegisterEvent("Turn", [&](const AnimationEvent& e) {
    ++turns;
    EXPECT_GT(e.floatParameter, 0.0f);
  });

  // A zero-length update puts the animator in its first state without using up any of that state's
  // time.
  animator->Update(0.0f);
  EXPECT_TRUE(In("AppearPipe"));
  // No parameter has been set yet, so the pipe state has to end in walk by itself.
  Run(1.7f);
  EXPECT_TRUE(In("walk"));
  EXPECT_EQ(counter->calls, 1);

  animator->SetBool(HashBlorins::_hashWalk, true);
  animator->SetTrigger(HashBlorins::_hashTurn180);
  Run(1.0f);
  EXPECT_EQ(turns, 1);
  EXPECT_TRUE(In("walk"));

  // A jump, then airborne, then a walking landing.
  animator->SetBool(HashBlorins::_hashHasFloor, false);
  animator->SetBool(HashBlorins::_hashWalk, false);
  animator->SetBool(HashBlorins::_hashJump, true);
  Run(0.1f);
  EXPECT_TRUE(In("Jump"));
  // Bools do not reset themselves, so jump is lowered by hand before falling is raised.
  animator->SetBool(HashBlorins::_hashJump, false);
  animator->SetBool(HashBlorins::_hashFalling, true);
  Run(0.5f);
  EXPECT_TRUE(In("Fall"));
  // All four bools change between two updates, so the animator judges them as one set.
  animator->SetBool(HashBlorins::_hashFalling, false);
  animator->SetBool(HashBlorins::_hashHasFloor, true);
  animator->SetBool(HashBlorins::_hashLandWalk, true);
  animator->SetBool(HashBlorins::_hashWalk, true);
  Run(0.1f);
  EXPECT_TRUE(In("LandWalk"));
  animator->SetBool(HashBlorins::_hashLandWalk, false);
  Run(0.5f);
  EXPECT_TRUE(In("walk"));

  // Through a teleport tube and out again.
  animator->SetTrigger(HashBlorins::_hashEnterTube);
  Run(0.6f);
  EXPECT_TRUE(In("InTube"));
  animator->SetTrigger(HashBlorins::_hashExitTube);
  Run(1.0f);
  EXPECT_EQ(landPuffs, 1);
  EXPECT_TRUE(In("walk"));
}

TEST_F(Creature, AStunLeavesItsMachineOnceAndADeathStays) {
  auto* stun = animator->sceneObject()->AddComponent<StunEnd>();
  // Listens for the exit of the whole machine, so moves between states inside it, such as into
  // stun_loop, are not counted.
  wrapper->SubscribeBehaviourEvent("Stunned", BehaviourEvent::StateMachineExit, stun, &StunEnd::OnStateExit);
  animator->Update(0.0f);
  // Lets the pipe appearance finish; the test above shows that 1.7 s is enough.
  Run(2.0f);
  animator->SetBool(HashBlorins::_hashWalk, true);
  animator->SetBool(HashBlorins::_hashStunned, true);
  Run(2.0f);
  EXPECT_TRUE(In("stun_loop"));
  animator->SetTrigger(HashBlorins::_hashExitStun);
  Run(1.0f);
  EXPECT_EQ(stun->calls, 1);
  EXPECT_TRUE(In("walk"));

  // A falling death goes on while the body keeps falling.
  animator->SetBool(HashBlorins::_hashFalling, true);
  // falling stays true throughout, so this also shows that the bool does not pull the creature out
  // of its death.
  animator->SetTrigger(HashBlorins::_hashFallingDead);
  Run(2.0f);
  EXPECT_TRUE(In("falling_dead"));
  // The full path hash covers layer, machine and state, so it also proves which machine the state
  // sits in.
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, StringToHash("Base Layer.Death.falling_dead"));
}

TEST_F(Creature, ASecondOuchStartsTheHurtOver) {
  animator->Update(0.0f);
  Run(2.0f);
  animator->SetTrigger(HashBlorins::_hashOuch);
  Run(0.3f);
  EXPECT_TRUE(In("ouch"));
  float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  animator->SetTrigger(HashBlorins::_hashOuch);
  Run(0.1f);
  EXPECT_TRUE(In("ouch"));
  // Had the second trigger been ignored, three more steps would have raised the normalized time
  // above its earlier value.
  EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
}

TEST_F(Creature, TheArmsLayerFadesInAndHoldsTheHammer) {
  int arms = animator->GetLayerIndex("BlorinArms");
  ASSERT_EQ(arms, 1);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(arms), 0.0f);
  wrapper->SetLayerActive("BlorinArms", true, 0.2f);
  animator->SetBool(HashBlorins::_hashPowerUpHammer, true);
  // Runs engine frames instead of Run, so that the other components advance along with the
  // animator; ten frames have to cover the 0.2 s fade.
  engine.RunFrames(10);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(arms), 1.0f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(arms).IsName("hold_hammer"));
}
