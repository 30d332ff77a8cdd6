#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/creatures/CountingScene.h"
#include "creatures/CharacterCountingCollision.h"
#include "creatures/CharacterCountingTrigger.h"
#include "engine/physics/Physics.h"
#include "level/BlorinInGame.h"
#include "level/PlayingSubstate.h"

using namespace countingtest;
using Tolvan::Blorins::BlorinsWorld::CharacterCountingCollision;
using Tolvan::Blorins::BlorinsWorld::CharacterCountingTrigger;
using Lines = std::vector<std::string>;

TEST(CharacterCountingTrigger, ACreatureWalkingThroughIsCountedWhileInside) {
  engine::Engine engine;
  auto* counter = TriggerArea<CharacterCountingTrigger>("mouth", {0, 0, 0});
  CounterLog log(counter);
  Character* blorin = WalkingCreature("blorin", {-4, 0, 0}, {0.2f, 0, 0});

  int framesInside = 0;
  for (int frame = 0; frame < 45; ++frame) {
    engine.Step();
    if (counter->GetCharactersCount() == 0) continue;
    ++framesInside;
    ASSERT_EQ(counter->GetCharactersList().size(), 1u);
    EXPECT_EQ(counter->GetCharactersList()[0].get(), blorin);
    // Only while the ball overlaps the box, with a step of slack for the physics.
    EXPECT_LT(std::abs(blorin->transform()->position().x), 1.2f + 0.4f);
  }
  EXPECT_GT(blorin->transform()->position().x, 3.0f);
  EXPECT_GT(framesInside, 8);
  // The list already holds the creature inside the enter handlers and no longer inside the exit ones.
  EXPECT_EQ(log.lines,
            (Lines{"counter enter 1", "enter blorin 1", "counter exit 0", "exit blorin 0", "counter empty 0"}));
  EXPECT_FALSE(log.wrongCounter);
  // Every physics step it was inside but the first.
  EXPECT_GT(log.stays, framesInside);
}

TEST(CharacterCountingTrigger, OnlyACharacterOnTheCollidersOwnObjectCounts) {
  engine::Engine engine;
  auto* counter = TriggerArea<CharacterCountingTrigger>("mouth", {0, 0, 0});
  CounterLog log(counter);

  // A rock without a Character.
  auto* rock = engine::SceneObject::Create("rock");
  AddCollider<engine::SphereCollider>(rock)->SetRadius(0.3f);
  // A creature whose only collider is its head, a child object.
  auto* body = engine::SceneObject::Create("headed");
  body->transform()->SetPosition({0, 3, 0});
  body->AddComponent<Character>();
  auto* head = engine::SceneObject::Create("head", body->transform());
  AddCollider<engine::SphereCollider>(head)->SetRadius(0.2f);
  auto* rb = body->AddComponent<engine::Rigidbody>();
  rb->SetIsKinematic(true);
  body->transform()->SetPosition({0, 0, 0});

  engine.RunFrames(10);
  EXPECT_EQ(counter->GetCharactersCount(), 0);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(log.stays, 0);
}

TEST(CharacterCountingCollision, CountsACreatureFromItsLandingUntilItIsLiftedAway) {
  engine::Engine engine;
  engine::Physics::SetGravity({0, -10, 0});
  auto* floor = engine::SceneObject::Create("floor");
  AddCollider<engine::BoxCollider>(floor)->SetSize({10, 1, 10});
  auto* counter = floor->AddComponent<CharacterCountingCollision>();
  CounterLog log(counter);

  auto* o = engine::SceneObject::Create("blorin");
  o->transform()->SetPosition({0, 2, 0});
  AddCollider<engine::SphereCollider>(o)->SetRadius(0.25f);
  auto* body = o->AddComponent<engine::Rigidbody>();
  auto* blorin = o->AddComponent<Character>();
  for (int frame = 0; frame < 60 && counter->GetCharactersCount() == 0; ++frame) engine.Step();
  ASSERT_EQ(counter->GetCharactersCount(), 1);
  EXPECT_EQ(counter->GetCharactersList()[0].get(), blorin);
  // Resting on it: still counted, and contacts raise no stay.
  engine.RunFrames(10);
  EXPECT_EQ(counter->GetCharactersCount(), 1);
  EXPECT_EQ(log.stays, 0);

  body->SetIsKinematic(true);
  o->transform()->SetPosition({0, 5, 0});
  engine.RunFrames(3);
  EXPECT_EQ(counter->GetCharactersCount(), 0);
  EXPECT_EQ(log.lines,
            (Lines{"counter enter 1", "enter blorin 1", "counter exit 0", "exit blorin 0", "counter empty 0"}));
}

namespace {

// Two creatures standing in one counter; the first leaves the count in some way other than walking out.
struct LeaveCase {
  const char* name;
  std::function<void(CharacterCountingBase* counter, Character* first)> leave;
  Lines expected;
};

}  // namespace

TEST(CharacterCountingTrigger, ACreatureThatDiesIsDestroyedOrSwitchedOffInsideLeavesTheCount) {
  const std::vector<LeaveCase> cases = {
      {"dies", [](CharacterCountingBase* counter, Character* c) { counter->OnCharacterDead(c); },
       {"counter exit 1", "exit a 1", "counter exit 0", "exit b 0", "counter empty 0"}},
      {"is switched off", [](CharacterCountingBase*, Character* c) { c->sceneObject()->SetActive(false); },
       {"counter exit 1", "exit a 1", "counter exit 0", "exit b 0", "counter empty 0"}},
      // A destroyed creature cannot be named any more: only the counter's own events.
      {"is destroyed", [](CharacterCountingBase*, Character* c) { engine::Object::Destroy(c->sceneObject()); },
       {"counter exit 1", "counter exit 0", "exit b 0", "counter empty 0"}},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine engine;
    auto* counter = TriggerArea<CharacterCountingTrigger>("mouth", {0, 0, 0});
    Character* a = WalkingCreature("a", {-0.5f, 0, 0}, Vector3(0.0f));
    Character* b = WalkingCreature("b", {0.5f, 0, 0}, Vector3(0.0f));
    engine.RunFrames(2);
    ASSERT_EQ(counter->GetCharactersCount(), 2);
    CounterLog log(counter);

    c.leave(counter, a);
    engine.RunFrames(2);
    EXPECT_EQ(counter->GetCharactersCount(), 1);
    // The second one then really dies, whatever the first did.
    counter->OnCharacterDead(b);
    EXPECT_EQ(counter->GetCharactersCount(), 0);
    EXPECT_EQ(log.lines, c.expected);
  }
}

// Deaths come from the playing substate's event, raised wherever a creature dies.
TEST(CharacterCountingTrigger, APlayerCreatureReportedDeadByThePlayLeavesTheCount) {
  using Tolvan::Blorins::BlorinsWorld::BlorinInGame;
  using Tolvan::Blorins::BlorinsWorld::PlayingSubstate;
  engine::Engine engine;
  const int before = PlayingSubstate::onBlorinDeadEvent.Count();
  auto* mouth = TriggerArea<CharacterCountingTrigger>("mouth", {0, 0, 0});
  auto* elsewhere = TriggerArea<CharacterCountingTrigger>("elsewhere", {10, 0, 0});
  auto* blorin = WalkingCreature<BlorinInGame>("blorin", {0, 0, 0}, Vector3(0.0f));
  engine.RunFrames(2);
  ASSERT_EQ(mouth->GetCharactersCount(), 1);
  // Each counter listens once it has started.
  EXPECT_EQ(PlayingSubstate::onBlorinDeadEvent.Count(), before + 2);
  CounterLog log(mouth);
  CounterLog otherLog(elsewhere);

  PlayingSubstate::onBlorinDeadEvent.Raise(blorin);
  EXPECT_EQ(mouth->GetCharactersCount(), 0);
  EXPECT_EQ(log.lines, (Lines{"counter exit 0", "exit blorin 0", "counter empty 0"}));
  EXPECT_TRUE(otherLog.lines.empty());
  // The dying body still stands in the volume: it is not counted again.
  engine.RunFrames(3);
  EXPECT_EQ(mouth->GetCharactersCount(), 0);

  engine::Object::DestroyImmediate(mouth->sceneObject());
  engine::Object::DestroyImmediate(elsewhere->sceneObject());
  EXPECT_EQ(PlayingSubstate::onBlorinDeadEvent.Count(), before);
}
