/*
 * Tests a group that merges several creature counters into a single occupied or empty state.
 * Member counters raise enter and exit events, the group listens to them, and it raises its own
 * event only when the whole group changes: false when it becomes occupied, true when it becomes
 * empty. The tests record those events in order and compare them with the group's live count, and
 * one of them connects the event to a start tube that freezes its spawning. The last two tests
 * look at a trigger counter's own handling of re-enabling and of deaths.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/creatures/CountingScene.h"
#include "creatures/CharacterCountingGroup.h"
#include "creatures/CharacterCountingTrigger.h"
#include "engine/data/Data.h"
#include "level/TubeStart.h"

using namespace countingtest;
using Tolvan::Blorins::BlorinsWorld::CharacterCountingGroup;
using Tolvan::Blorins::BlorinsWorld::CharacterCountingTrigger;
using Tolvan::Blorins::BlorinsWorld::TubeStart;

namespace {

// The group's events, in order.
std::vector<bool>& Record(CharacterCountingGroup* group, std::vector<bool>& events) {
  // The vector's address serves as the subscriber key and the handler writes through a reference,
  // so the vector must outlive every raise of the event.
  group->onCountingGroupEmptyEvent.Add(&events, [&events](bool empty) { events.push_back(empty); });
  return events;
}

// A group object with one trigger counter as a child at each centre.
CharacterCountingGroup* MouthGroup(const std::vector<Vector3>& centres) {
  auto* o = engine::SceneObject::Create("mouths");
  // Each box is 2 wide and reaches 1 to either side of its centre, so centres at 0 and 1.5 share
  // the stretch from 0.5 to 1.
  for (size_t i = 0; i < centres.size(); ++i)
    TriggerArea<CharacterCountingTrigger>("mouth" + std::to_string(i), centres[i], Vector3(2.0f), o->transform());
  // Added last, when the child counters already exist for it to collect.
  return o->AddComponent<CharacterCountingGroup>();
}

}  // namespace

TEST(CharacterCountingGroup, TakesTheCountersOfItsObjectAndActiveChildren) {
  engine::Engine engine;
  auto* o = engine::SceneObject::Create("group");
  auto* own = o->AddComponent<CharacterCountingTrigger>();
  auto* child = TriggerArea<CharacterCountingTrigger>("child", {3, 0, 0}, Vector3(2.0f), o->transform());
  auto* grandChild = TriggerArea<CharacterCountingTrigger>("grandChild", {6, 0, 0}, Vector3(2.0f), child->transform());
  // Switched off before the group is added, so three of the four counters are expected as members.
  TriggerArea<CharacterCountingTrigger>("off", {9, 0, 0}, Vector3(2.0f), o->transform())->sceneObject()->SetActive(false);
  auto* group = o->AddComponent<CharacterCountingGroup>();

  const auto& members = group->GetCharacterCounters();
  ASSERT_EQ(members.size(), 3u);
  // The order is fixed too: the group's own object first, then down the hierarchy.
  EXPECT_EQ(members[0].get(), own);
  EXPECT_EQ(members[1].get(), child);
  EXPECT_EQ(members[2].get(), grandChild);
  EXPECT_TRUE(group->IsGroupEmpty());
}

TEST(CharacterCountingGroup, SceneDataNamesItsMembers) {
  engine::Engine engine;
  // The group's object carries a counter of its own, but the field names only the far one. A
  // member count of one therefore shows that a list given in data replaces the automatic search.
  const auto scene = nlohmann::json::parse(R"({"version": 1, "objects": [
    {"id": "far", "name": "far", "position": [20, 0, 0], "components": [
      {"type": "BoxCollider", "fields": {"size": [2, 2, 2], "isTrigger": true}},
      {"type": "Tolvan.Blorins.BlorinsWorld.CharacterCountingTrigger"}]},
    {"name": "group", "components": [
      {"type": "Tolvan.Blorins.BlorinsWorld.CharacterCountingTrigger"},
      {"type": "Tolvan.Blorins.BlorinsWorld.CharacterCountingGroup",
       "fields": {"characterCounters": ["@far#Tolvan.Blorins.BlorinsWorld.CharacterCountingTrigger"]}}]}]})");
  // The reader holds the parsed JSON by reference, so the scene has to be loaded while that local
  // is still alive.
  engine::SceneManager::RegisterScene("Group", [&scene](engine::Scene& built, std::string& error) {
    return engine::ReadScene(scene, built, error, "group scene");
  });
  engine::LogCapture log;
  ASSERT_TRUE(engine::SceneManager::LoadScene("Group")) << log.Text();
  auto* group = engine::SceneManager::GetActiveScene()->Find("group")->GetComponent<CharacterCountingGroup>();
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->GetCharacterCounters().size(), 1u);
  EXPECT_EQ(group->GetCharacterCounters()[0]->sceneObject()->name(), "far");

  std::vector<bool> events;
  Record(group, events);
  // Stands at the centre of the far counter's box, so the event can only have come through the
  // member named in the data.
  WalkingCreature("blorin", {20, 0, 0}, Vector3(0.0f));
  engine.RunFrames(2);
  EXPECT_EQ(events, std::vector<bool>{false});
}

TEST(CharacterCountingGroup, ACreatureMovingFromOneMemberIntoTheNextReportsOnlyTheGroupsTransitions) {
  engine::Engine engine;
  // The volumes overlap between x = 0.5 and x = 1.
  CharacterCountingGroup* group = MouthGroup({{0, 0, 0}, {1.5f, 0, 0}});
  std::vector<bool> events;
  Record(group, events);
  // At 0.1 a frame, 100 frames take it from -4 to about 6, past both boxes. With its radius of 0.2
  // it touches both of them from about x = 0.3 to 1.2.
  Character* blorin = WalkingCreature("blorin", {-4, 0, 0}, {0.1f, 0, 0});

  bool countedTwice = false;
  std::vector<bool> emptiness;
  for (int frame = 0; frame < 100; ++frame) {
    engine.Step();
    // The group's count is the sum over its members, so a single creature in the overlap gives 2.
    if (group->GetGroupCharactersCount() == 2) countedTwice = true;
    // Stores changes only, so a brief return to empty during the handover would appear as extra
    // entries.
    if (emptiness.empty() || emptiness.back() != group->IsGroupEmpty()) emptiness.push_back(group->IsGroupEmpty());
  }
  EXPECT_GT(blorin->transform()->position().x, 5.0f);
  EXPECT_TRUE(countedTwice);
  EXPECT_EQ(events, (std::vector<bool>{false, true}));
  EXPECT_EQ(emptiness, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(group->GetGroupCharactersCount(), 0);
}

namespace {

struct EmptyCase {
  const char* name;
  std::function<void(Character* blorin)> leave;
};

}  // namespace

// The start tube freezes while its mouth is occupied and must thaw however the last creature goes.
TEST(CharacterCountingGroup, TheStartTubeThawsWhenTheLastCreatureLeavesTheGroup) {
  // Walking out at 0.2 a frame covers 4 units in the 20 frames below, from 0.75 to 4.75, beyond
  // the second box's edge at 2.5.
  const std::vector<EmptyCase> cases = {
      {"walks out", [](Character* c) { c->sceneObject()->GetComponent<Walker>()->step = {0.2f, 0, 0}; }},
      {"is switched off", [](Character* c) { c->sceneObject()->SetActive(false); }},
      {"is destroyed", [](Character* c) { engine::Object::Destroy(c->sceneObject()); }},
      {"dies", [](Character* c) {
         // The creature is a plain Character, so its death is handed to every counter directly;
         // both mouths hold it and both have to drop it.
         for (auto* counter : c->sceneObject()->scene()->FindComponents<CharacterCountingTrigger>(false))
           counter->OnCharacterDead(c);
       }},
  };
  for (const EmptyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh engine for each case keeps creatures and subscriptions from carrying over.
    engine::Engine engine;
    CharacterCountingGroup* group = MouthGroup({{0, 0, 0}, {1.5f, 0, 0}});
    auto* tube = engine::SceneObject::Create("tube")->AddComponent<TubeStart>();
    group->onCountingGroupEmptyEvent.Add(tube, &TubeStart::OnSpawnerAvailabilityChange);
    std::vector<bool> events;
    Record(group, events);

    // Standing where both mouths overlap: counted twice.
    Character* blorin = WalkingCreature("blorin", {0.75f, 0, 0}, Vector3(0.0f));
    engine.RunFrames(2);
    ASSERT_EQ(group->GetGroupCharactersCount(), 2);
    EXPECT_TRUE(tube->freezeSpawn());

    c.leave(blorin);
    engine.RunFrames(20);
    EXPECT_EQ(group->GetGroupCharactersCount(), 0);
    EXPECT_TRUE(group->IsGroupEmpty());
    EXPECT_FALSE(tube->freezeSpawn());
    // Two members gained and lost the creature, yet the group reports one change each way.
    EXPECT_EQ(events, (std::vector<bool>{false, true}));
  }
}

TEST(CharacterCountingGroup, ASwitchedOffGroupHearsNothingAndIsSubscribedOnceWhenBack) {
  engine::Engine engine;
  CharacterCountingGroup* group = MouthGroup({{0, 0, 0}});
  std::vector<bool> events;
  Record(group, events);
  // Switched off before the creature arrives, so the member counts an entry that the group never
  // hears of.
  group->SetEnabled(false);
  Character* blorin = WalkingCreature("blorin", {0, 0, 0}, Vector3(0.0f));
  engine.RunFrames(2);
  EXPECT_TRUE(events.empty());
  // Back on, twice over: one subscription, and the emptiness it last reported stays until the
  // next member event.
  group->SetEnabled(true);
  group->SetEnabled(false);
  group->SetEnabled(true);
  auto* counter = group->GetCharacterCounters()[0].get();
  // A count of 2 would mean that switching off had left the earlier handler in place, and each
  // entry would then be handled twice.
  EXPECT_EQ(counter->onCharacterCounterEnter.Count(), 1);
  EXPECT_EQ(counter->onCharacterCounterExit.Count(), 1);
  EXPECT_TRUE(group->IsGroupEmpty());
  blorin->sceneObject()->SetActive(false);
  engine.RunFrames(2);
  // The member's exit does reach the group this time, but the group last reported empty, so
  // nothing has changed for it to announce.
  EXPECT_TRUE(events.empty());
  blorin->sceneObject()->SetActive(true);
  engine.RunFrames(2);
  EXPECT_EQ(events, std::vector<bool>{false});
}

TEST(CharacterCountingTrigger, ReEnablingEmptiesTheListSilentlyAndCountsOnlyNewEntries) {
  engine::Engine engine;
  CharacterCountingGroup* group = MouthGroup({{0, 0, 0}});
  auto* counter = group->GetCharacterCounters()[0].get();
  std::vector<bool> events;
  Record(group, events);
  Character* blorin = WalkingCreature("blorin", {0, 0, 0}, Vector3(0.0f));
  engine.RunFrames(2);
  ASSERT_EQ(counter->GetCharactersCount(), 1);
  // Attached after the first entry, so the log holds only what follows the re-enabling.
  CounterLog log(counter);

  counter->SetEnabled(false);
  counter->SetEnabled(true);
  EXPECT_EQ(counter->GetCharactersCount(), 0);
  // Still standing there: the physics engine reports no new entry, so it stays uncounted, and the
  // group keeps reporting occupied.
  engine.RunFrames(5);
  EXPECT_EQ(counter->GetCharactersCount(), 0);
  EXPECT_FALSE(group->IsGroupEmpty());
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(log.stays, 0);

  // Out and in again: counted from its new entry.
  blorin->transform()->SetPosition({5, 0, 0});
  // Frames between the two moves let the physics see the creature gone; without them the return
  // would not be a new entry.
  engine.RunFrames(2);
  blorin->transform()->SetPosition({0, 0, 0});
  engine.RunFrames(2);
  EXPECT_EQ(counter->GetCharactersCount(), 1);
  // There is no exit line: the creature was no longer on the list when it left, so its leaving
  // raised nothing.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"counter enter 1", "enter blorin 1"}));
  // The group still held itself occupied, so the second entry brings no second event.
  EXPECT_EQ(events, std::vector<bool>{false});
}

TEST(CharacterCountingTrigger, ADeathElsewhereRaisesNothing) {
  engine::Engine engine;
  auto* counter = TriggerArea<CharacterCountingTrigger>("mouth", {0, 0, 0});
  WalkingCreature("inside", {0, 0, 0}, Vector3(0.0f));
  Character* outside = WalkingCreature("outside", {10, 0, 0}, Vector3(0.0f));
  engine.RunFrames(2);
  CounterLog log(counter);
  counter->OnCharacterDead(outside);
  // A null creature must be tolerated and ignored like one that is not on the list.
  counter->OnCharacterDead(nullptr);
  EXPECT_EQ(counter->GetCharactersCount(), 1);
  EXPECT_TRUE(log.lines.empty());
}
