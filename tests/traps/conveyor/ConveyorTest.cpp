/*
 * Runs a conveyor belt built from generated scene text and checks its speed over time, the
 * velocity it gives to creatures, and its textures, wheels and effects. The fixture loads a belt
 * that starts right and is not inverted, and a test then sends it taps or toggles and lets
 * simulated time pass. Input changes the sign of the acceleration, the speed follows at 2 per
 * second up to a limit of 3, and creatures, textures and wheels take their motion from that speed.
 * Creatures are put on the belt by raising enter events on its counter. Separate tests cover the
 * starting directions and a decoration that scrolls by itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/Frames.h"
#include "tests/traps/TrapKindsWorld.h"
#include "creatures/CharacterCountingCollision.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "level/BlorinInGame.h"
#include "level/PlayingSubstate.h"
#include "traps/controls/LevelControls.h"
#include "traps/conveyor/ConveyorBeltPiece.h"
#include "traps/conveyor/ConveyorWheel.h"
#include "traps/conveyor/TrapConveyorBelt.h"
#include "traps/conveyor/conveyor_animation.h"

namespace trapkinds {
namespace {

// A belt along x at the origin, made of three 2 m pieces, each with the belt material and a
// wheel of radius 0.5, with acceleration magnitude 2 and top speed 3, driven by control 0's taps.
std::string BeltScene(bool startingRight, bool inverse) {
  // The pieces lie at x = -2, 0 and 2, from 2 * (i - 1). The piece number is part of every id, so
  // a piece refers to its own renderer, body and rim; a shared id would mix them up. The rim sits
  // 0.5 above the wheel's centre and so sets its radius.
  std::string pieces;
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    pieces += std::string(i ? "," : "") + R"({"name": "Piece)" + n + R"(", "position": [)" + std::to_string(2 * (i - 1)) +
              R"(, 0, 0], "components": [
        {"id": "renderer)" + n + R"(", "type": "MeshRenderer", "fields": {"materials": ["asset:materials/belt.json"]}},
        {"type": "ConveyorBeltPiece", "fields": {"meshRenderer": "@renderer)" + n + R"(", "wheels": ["@wheel)" + n + R"("]}}],
       "children": [{"name": "Wheel", "components": [
          {"id": "body)" + n + R"(", "type": "Rigidbody", "fields": {"useGravity": false, "maxAngularVelocity": 100}},
          {"id": "wheel)" + n + R"(", "type": "ConveyorWheel", "fields": {"body": "@body)" + n + R"(", "wheelLimit": "@rim)" + n + R"(#Transform"}}],
         "children": [{"id": "rim)" + n + R"(", "name": "Rim", "position": [0, 0.5, 0]}]}]})";
  }
  // The belt object holds the counter and the trap, with the pieces as its children. The two
  // effect launchers are left empty because the belt itself fills in where they show.
  return R"({"version": 1, "objects": [{"name": "Belt", "components": [
      {"id": "counting", "type": "CharacterCountingCollision"},
      {"type": "TrapConveyorBelt", "fields": {"_controlId": 0, "_controlType": 2, "acceleration": 2.0,
        "startingRight": )" + std::string(startingRight ? "true" : "false") + R"(, "inverse": )" +
         std::string(inverse ? "true" : "false") + R"(, "countingCollision": "@counting",
        "maskTexture": "asset:materials/belt_mask.json",
        "_inputFxLaunchers": [{}, {}]}}],
     "children": [)" + pieces + "]}]}";
}

class ConveyorTest : public ::testing::Test {
 protected:
  void SetUp() override { Load(true, false); }
  void Load(bool startingRight, bool inverse) {
    LoadScene("Belt", BeltScene(startingRight, inverse));
    auto* scene = engine::SceneManager::GetActiveScene();
    belt = scene->Find("Belt")->GetComponent<TrapConveyorBelt>();
    counting = scene->Find("Belt")->GetComponent<CharacterCountingCollision>();
    ASSERT_NE(belt, nullptr);
  }

  static MsgEvtTapChanged Press() {
    MsgEvtTapChanged tap;
    tap.justPressed = true;
    return tap;
  }
  static MsgEvtGyroToggleChanged Toggle(int16_t direction) {
    MsgEvtGyroToggleChanged toggle;
    toggle.direction = direction;
    return toggle;
  }
  void RunSeconds(float seconds) { testsupport::RunSeconds(engine, seconds); }

  engine::Engine engine;
  CharacterCountingCollision* counting = nullptr;
  TrapConveyorBelt* belt = nullptr;
};

TEST_F(ConveyorTest, ATapAtFullSpeedRunsTheBeltThroughZeroToFullSpeedTheOtherWay) {
  EXPECT_TRUE(belt->StartingRight());
  EXPECT_EQ(belt->Acceleration(), 2.0f);
  // Full speed takes 3 / 2 = 1.5 seconds, so after 2 seconds the speed rests at the limit and can
  // be compared exactly.
  RunSeconds(2.0f);
  ASSERT_EQ(belt->BeltVelocity(), 3.0f);
  belt->OnTapChanged(Press());
  // The tap flips the acceleration at once, while the speed only follows: 1.5 seconds from 3 down
  // to 0, and another 1.5 to -3. The checks along the way allow for the size of a step.
  EXPECT_EQ(belt->Acceleration(), -2.0f);
  RunSeconds(1.5f);
  EXPECT_NEAR(belt->BeltVelocity(), 0.0f, 0.1f);
  RunSeconds(1.5f);
  EXPECT_NEAR(belt->BeltVelocity(), -3.0f, 0.1f);
  RunSeconds(1.0f);
  EXPECT_EQ(belt->BeltVelocity(), -3.0f);
  // A press that is no press, and a release, change nothing.
  belt->OnTapChanged(MsgEvtTapChanged{});
  EXPECT_EQ(belt->Acceleration(), -2.0f);
}

TEST_F(ConveyorTest, ASecondTapDuringAReversalTurnsItBackFromTheSpeedReached) {
  RunSeconds(2.0f);
  belt->OnTapChanged(Press());
  RunSeconds(1.0f);
  const float reached = belt->BeltVelocity();
  // One second of slowing takes 3 down to 3 - 2 * 1 = 1. The second tap goes on from there, so
  // half a second later the speed is about 2 and then climbs to the limit.
  EXPECT_NEAR(reached, 1.0f, 0.1f);
  belt->OnTapChanged(Press());
  EXPECT_EQ(belt->Acceleration(), 2.0f);
  RunSeconds(0.5f);
  EXPECT_NEAR(belt->BeltVelocity(), reached + 1.0f, 0.1f);
  RunSeconds(1.0f);
  EXPECT_EQ(belt->BeltVelocity(), 3.0f);
}

TEST_F(ConveyorTest, ATapTooSoonAfterASwitchIsDroppedByTheTapControl) {
  auto* registry = engine::SceneObject::Create("LevelControls")->AddComponent<LevelControls>();
  registry->Init();
  DeviceConnection player;
  registry->TakeControls(player, 1);
  ASSERT_EQ(player.roles.size(), 1u);
  RunSeconds(1.0f);
  MsgEvtTapChanged tap = Press();
  // The registry routes by this index, and 0 is the belt's control, which the player has to take
  // first.
  tap.controlIndex = 0;
  registry->OnTapChanged(tap);
  ASSERT_EQ(belt->Acceleration(), -2.0f);
  // The belt refuses a change for a short time after a switch. It still refuses three frames later
  // and accepts again by the seventh, so the two frame counts lie on either side of that moment.
  engine.RunFrames(3);
  EXPECT_FALSE(belt->CanChangeState());
  registry->OnTapChanged(tap);
  // Had the second tap reached the belt, the acceleration would have flipped back to 2.
  EXPECT_EQ(belt->Acceleration(), -2.0f);
  engine.RunFrames(4);
  EXPECT_TRUE(belt->CanChangeState());
  registry->OnTapChanged(tap);
  EXPECT_EQ(belt->Acceleration(), 2.0f);
}

TEST_F(ConveyorTest, ACreatureWithAnotherCloseAheadWaitsAndOnlyThen) {
  RunSeconds(2.0f);
  // The belt runs toward -x.
  Creature front = MakeCreature("Front", {0, 0, 0});
  Creature rear = MakeCreature("Rear", {1, 0, 0});
  Creature far = MakeCreature("Far", {3, 0, 0});
  for (const Creature* c : {&front, &rear, &far}) counting->OnEnterEvent(c->character);
  ExpectNear(belt->velocity(front.character), {-3, 0, 0});
  EXPECT_EQ(belt->velocity(rear.character), Vector3(0.0f));
  ExpectNear(belt->velocity(far.character), {-3, 0, 0});
  // Reversed, the rear one leads and the front one waits behind it.
  belt->OnGyroToggleChanged(Toggle(-1));
  // Going from 3 to -3 takes 3 seconds, so after 3.5 the belt runs the other way at full speed.
  // Far is now the one ahead of Rear, again 2 away and too far to stop it.
  RunSeconds(3.5f);
  EXPECT_EQ(belt->velocity(front.character), Vector3(0.0f));
  ExpectNear(belt->velocity(rear.character), {3, 0, 0});
}

TEST_F(ConveyorTest, ACreatureThatIsRescuedOrDiesOnTheBeltNoLongerHoldsUpTheOneBehind) {
  RunSeconds(2.0f);
  Creature behind = MakeCreature("Behind", {1, 0, 0});
  // Round 0 raises the death event and round 1 the rescue event. Behind stays in the counter
  // throughout and enters it again in round 1; the count of 1 below shows that a repeated entry
  // does not add up.
  for (int rescued = 0; rescued < 2; ++rescued) {
    Creature ahead = MakeCreature<BlorinInGame>("Ahead", {0, 0, 0});
    counting->OnEnterEvent(behind.character);
    counting->OnEnterEvent(ahead.character);
    ASSERT_EQ(belt->velocity(behind.character), Vector3(0.0f));
    auto* blorin = static_cast<BlorinInGame*>(ahead.character);
    if (rescued)
      PlayingSubstate::onBlorinRescuedEvent.Raise(0, blorin);
    else
      PlayingSubstate::onBlorinDeadEvent.Raise(blorin);
    // No exit event was raised, so the belt's counter must have dropped the creature in answer to
    // the death or rescue itself.
    EXPECT_EQ(counting->GetCharactersCount(), 1) << rescued;
    ExpectNear(belt->velocity(behind.character), {-3, 0, 0});
    // Removed at once, so that it is not standing ahead of Behind when the next round starts.
    engine::Object::DestroyImmediate(ahead.character->sceneObject());
  }
}

TEST_F(ConveyorTest, ACreatureOffTheMiddleLineIsDrawnBackOntoIt) {
  struct Case {
    Vector3 at;
    Vector3 steer;
  };
  // The steering velocity is the creature's z offset with its sign turned, so z = 0.5 gives -0.5
  // and z = -2 gives 2. The position along x has no part in it, even at x = 4.
  for (const Case& c : {Case{{2, 0, 0.5f}, {0, 0, -0.5f}}, Case{{-1, 0, -2}, {0, 0, 2}}, Case{{4, 0, 0}, {0, 0, 0}}}) {
    Creature blorin = MakeCreature("Blorin", c.at);
    ExpectNear(belt->ToIntendedPositionVelocity(blorin.character), c.steer);
    engine::Object::DestroyImmediate(blorin.character->sceneObject());
  }
}

TEST(ConveyorHeadingTest, TheStartingSideAndTheToggleFollowInverse) {
  struct Case {
    bool startingRight;
    bool inverse;
    float heading;
    int16_t toggle;
    float toggled;
  };
  // The heading is 1 for starting right and -1 otherwise, and inverse turns that sign as well as
  // the toggle's. For example, starting right with inverse gives -1, so the acceleration is -2; a
  // toggle of 1 is turned to -1 too and leaves it there.
  const Case cases[] = {{true, false, 1, 1, 1},   {false, false, -1, 1, 1}, {true, true, -1, 1, -1},
                        {false, true, 1, -1, 1},  {true, false, 1, 0, 1},   {true, true, -1, -1, 1}};
  for (const Case& c : cases) {
    // A new engine for each case keeps the belts apart, so Find cannot return one from an earlier
    // case.
    engine::Engine engine;
    LoadScene("Belt", BeltScene(c.startingRight, c.inverse));
    auto* belt = engine::SceneManager::GetActiveScene()->Find("Belt")->GetComponent<TrapConveyorBelt>();
    EXPECT_EQ(belt->Acceleration(), 2.0f * c.heading) << c.startingRight << c.inverse;
    MsgEvtGyroToggleChanged toggle;
    toggle.direction = c.toggle;
    belt->OnGyroToggleChanged(toggle);
    EXPECT_EQ(belt->Acceleration(), 2.0f * c.toggled) << c.startingRight << c.inverse << c.toggle;
  }
}

TEST_F(ConveyorTest, AfterTheLevelFinishedTheBeltStaysAtRestWhateverItIsTold) {
  RunSeconds(2.0f);
  belt->OnLevelFinished();
  // One step is enough to reach exactly 0. The belt stops dead at the end of the level instead of
  // slowing down, which from 3 would take 1.5 seconds.
  engine.Step();
  EXPECT_EQ(belt->BeltVelocity(), 0.0f);
  EXPECT_EQ(belt->Acceleration(), 0.0f);
  belt->OnGyroToggleChanged(Toggle(-1));
  EXPECT_FALSE(belt->CanChangeState());
  // The tap goes straight to the belt, past the tap control that would drop it, so the belt itself
  // has to ignore it.
  belt->OnTapChanged(Press());
  RunSeconds(2.0f);
  EXPECT_EQ(belt->BeltVelocity(), 0.0f);
  Creature blorin = MakeCreature("Blorin", {0, 0, 0});
  EXPECT_EQ(belt->velocity(blorin.character), Vector3(0.0f));
}

TEST_F(ConveyorTest, TheTexturesScrollAndTheWheelsSpinWithTheBelt) {
  RunSeconds(2.0f);
  const float before = belt->CurrentOffset();
  engine.Step();
  // The offset grows by half the distance the belt moves and keeps only its fraction. With a step
  // of 0.02 seconds at speed 3 it gains 0.03, so 0.99 would become 0.02 and not 1.02.
  const float a = before + engine::Time::deltaTime() * 3.0f * 0.5f;
  EXPECT_NEAR(belt->CurrentOffset(), a - std::floor(a), 1e-5f);
  EXPECT_GE(belt->CurrentOffset(), 0.0f);
  EXPECT_LT(belt->CurrentOffset(), 1.0f);
  ASSERT_EQ(belt->BeltPieces().size(), 3u);
  for (const auto& piece : belt->BeltPieces()) {
    // This is the renderer's own copy of the material. Scrolling the shared one would move every
    // object that uses it.
    engine::Material* own = piece->meshRenderer->material();
    EXPECT_NEAR(own->GetTextureOffset("_MainTex").x, -a, 1e-5f);
    EXPECT_NEAR(own->GetTextureOffset("_mask").x, -a, 1e-5f);
    EXPECT_FALSE(own->HasProperty("_texture"));
    // The shared material stays as it was.
    EXPECT_EQ(piece->meshRenderer->sharedMaterial()->GetTextureOffset("_MainTex"), glm::vec2(0.0f));
    // A wheel turns at belt speed over radius, 3 / 0.5 = 6 radians per second about x. The scene
    // sets the body's limit to 100, well above that.
    ExpectNear(piece->wheels[0]->body->angularVelocity(), {3.0f / 0.5f, 0, 0}, 1e-3f);
  }
}

TEST_F(ConveyorTest, EachHeadingsEffectShowsAtBothEndsAndRecolouringSetsTheMask) {
  const auto& pieces = belt->BeltPieces();
  ASSERT_EQ(belt->_inputFxLaunchers.size(), 2u);
  // A launcher covers two neighbouring pieces, 0 and 1 for the first heading and 1 and 2 for the
  // second, so the middle piece belongs to both.
  EXPECT_EQ(belt->_inputFxLaunchers[0]._transToLaunch,
            (std::vector<engine::Ref<engine::Transform>>{pieces[0]->transform(), pieces[1]->transform()}));
  EXPECT_EQ(belt->_inputFxLaunchers[1]._transToLaunch,
            (std::vector<engine::Ref<engine::Transform>>{pieces[1]->transform(), pieces[2]->transform()}));
  // With one piece switched off, the recolouring has to cope with an inactive piece in its list.
  pieces[2]->sceneObject()->SetActive(false);
  belt->OnMaterialSet();
  EXPECT_NE(pieces[0]->meshRenderer->sharedMaterial()->GetTexture("_mask"), nullptr);
}

TEST(ConveyorAnimationTest, TheDecorationScrollsItsMainTextureEveryPhysicsStep) {
  engine::Engine engine;
  LoadScene("Decoration", R"({"version": 1, "objects": [{"name": "Deco", "components": [
      {"type": "MeshRenderer", "fields": {"materials": ["asset:materials/belt.json"]}},
      {"type": "conveyor_animation", "fields": {"speedX": 0.5, "speedY": -0.25}},
      {"type": "conveyoranimation"}]}]})");
  auto* renderer = engine::SceneManager::GetActiveScene()->Find("Deco")->GetComponent<engine::MeshRenderer>();
  engine.RunFrames(30);
  // The offset is speed times the total physics time and not the time of the rendered frames.
  // After half a second it would be 0.25 in x and -0.125 in y.
  const float t = engine::Time::fixedTime();
  const glm::vec2 offset = renderer->material()->mainTextureOffset();
  EXPECT_NEAR(offset.x, 0.5f * t, 1e-3f);
  EXPECT_NEAR(offset.y, -0.25f * t, 1e-3f);
}

}  // namespace
}  // namespace trapkinds
