/*
 * Drives the contact tracker directly, without an engine, by feeding it the touching pairs of each
 * step. The cycle is to add pairs, end the step, read the events and clear them; the tracker
 * compares the pairs with those of the step before to tell enter, stay and exit apart. The table
 * tests write events as short strings, while the later tests look into the merged points and at
 * what happens when a collider or body disappears between steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/ContactTracker.h"

using namespace engine;
using Phase = ContactTracker::Phase;

namespace {

// A pair as a step sees it: colliders by id, a trigger or a contact.
struct Pair {
  // The ids may be given in either order. With trigger defaulting to false, {1, 2} in the tables
  // means an ordinary contact.
  uint64_t first, second;
  bool trigger = false;
};

// "E 1-2", "S 1-2 t", "X 3-4": phase, ids of sides a and b, t for a trigger.
std::string Describe(const ContactTracker::Event& e) {
  const char* phase = e.phase == Phase::Enter ? "E" : e.phase == Phase::Stay ? "S" : "X";
  return std::string(phase) + " " + std::to_string(e.touch.a) + "-" + std::to_string(e.touch.b) +
         (e.touch.trigger ? " t" : "");
}

// Plays one whole step. The events are turned into text before they are cleared, and a pair left
// out of the list counts as no longer touching.
std::vector<std::string> Step(ContactTracker& tracker, const std::vector<Pair>& pairs) {
  for (const Pair& p : pairs)
    tracker.Add({p.first, 0, {}}, {p.second, 0, {}}, p.trigger, {{0, 0, 0}, {0, 1, 0}, 0.0f}, 1.0f);
  tracker.EndStep();
  std::vector<std::string> out;
  for (const auto& e : tracker.events()) out.push_back(Describe(e));
  tracker.ClearEvents();
  return out;
}

struct StepCase {
  std::vector<Pair> present;
  std::vector<std::string> expected;
};

struct TrackCase {
  const char* name;
  std::vector<StepCase> steps;
};

class ContactTrackerSteps : public testing::TestWithParam<TrackCase> {};

TEST_P(ContactTrackerSteps, EventsFollowThePairsOfEachStep) {
  // One tracker serves all steps of a case, because each expected phase depends on the pairs of
  // the step before.
  ContactTracker tracker;
  int n = 0;
  for (const StepCase& s : GetParam().steps) EXPECT_EQ(Step(tracker, s.present), s.expected) << "step " << n++;
}

// In the first case the pair arrives as 2-1 in the third step and still gives "S 1-2", since the
// lower id becomes side a. The empty fourth step gives the exit and the empty fifth gives nothing.
// For equal ids the contact comes before the trigger, and exits are sorted in among the other
// events.
INSTANTIATE_TEST_SUITE_P(
    Table, ContactTrackerSteps,
    testing::Values(
        TrackCase{"EnterStayExit",
                  {{{{1, 2}}, {"E 1-2"}}, {{{1, 2}}, {"S 1-2"}}, {{{2, 1}}, {"S 1-2"}}, {{}, {"X 1-2"}}, {{}, {}}}},
        TrackCase{"TriggerAndContactOfOnePairAreApart",
                  {{{{1, 2, true}, {1, 2}}, {"E 1-2", "E 1-2 t"}},
                   {{{1, 2, true}}, {"X 1-2", "S 1-2 t"}},
                   {{}, {"X 1-2 t"}}}},
        // Dispatch order is the pairs' order, not the order Bullet happened to give them in.
        TrackCase{"OrderIsByIdsWhateverTheGatheringOrder",
                  {{{{7, 3}, {2, 9}, {2, 5, true}, {1, 8}}, {"E 1-8", "E 2-5 t", "E 2-9", "E 3-7"}},
                   {{{3, 7}, {1, 8}}, {"S 1-8", "X 2-5 t", "X 2-9", "S 3-7"}}}},
        TrackCase{"PointsOfOnePairMakeOneEvent", {{{{1, 2}, {2, 1}, {1, 2}}, {"E 1-2"}}}},
        TrackCase{"ReenterAfterAGap", {{{{4, 5}}, {"E 4-5"}}, {{}, {"X 4-5"}}, {{{4, 5}}, {"E 4-5"}}}}),
    [](const testing::TestParamInfo<TrackCase>& info) { return std::string(info.param.name); });

TEST(ContactTracker, PointsOfAPairAreMergedWithNormalsTowardsSideA) {
  ContactTracker tracker;
  ContactTracker::Side low{1, 10, {0, 0, 0}}, high{2, 20, {0, 3, 0}};
  tracker.Add(high, low, false, {{1, 0, 0}, {0, 1, 0}, -0.01f}, 2.0f);
  // An unrelated pair between the two points of the first one: the points of a pair must end up
  // next to each other even when they were not added in a row.
  tracker.Add({5, 0, {}}, {6, 0, {}}, false, {{9, 9, 9}, {1, 0, 0}, 0.0f}, 0.0f);
  tracker.Add(low, high, false, {{2, 0, 0}, {0, 1, 0}, -0.02f}, 1.0f);
  tracker.EndStep();
  ASSERT_EQ(tracker.events().size(), 2u);
  const ContactTracker::Touch& t = tracker.events()[0].touch;
  EXPECT_EQ(t.a, 1u);
  EXPECT_EQ(t.bodyA, 10u);
  EXPECT_EQ(t.bodyB, 20u);
  ASSERT_EQ(t.count, 2);
  // The first point came from side b's view, so its normal turns round.
  EXPECT_EQ(tracker.contacts()[size_t(t.first)].normal, Vector3(0, -1, 0));
  EXPECT_EQ(tracker.contacts()[size_t(t.first + 1)].normal, Vector3(0, 1, 0));
  EXPECT_EQ(tracker.contacts()[size_t(t.first + 1)].point, Vector3(2, 0, 0));
  // The first point adds 2 along its reversed normal and the second adds 1 along its own: -2 + 1 =
  // -1. The relative velocity below is side b's minus side a's, 3 - 0.
  EXPECT_EQ(t.impulse, Vector3(0, -1, 0));
  EXPECT_EQ(t.relativeVelocity, Vector3(0, 3, 0));
}

TEST(ContactTracker, ACollidersLeavingDropsItsPendingEventsAndItsPairsWithoutExit) {
  ContactTracker tracker;
  EXPECT_EQ(Step(tracker, {{1, 2}, {2, 3, true}, {4, 5}}), (std::vector<std::string>{"E 1-2", "E 2-3 t", "E 4-5"}));
  Step(tracker, {{1, 2}, {2, 3, true}, {4, 5}});
  tracker.Add({1, 0, {}}, {2, 0, {}}, false, {}, 0.0f);
  tracker.Add({2, 0, {}}, {3, 0, {}}, true, {}, 0.0f);
  tracker.Add({4, 0, {}}, {5, 0, {}}, false, {}, 0.0f);
  tracker.EndStep();
  // As a handler of the first event destroys collider 2, mid-dispatch.
  tracker.ForgetCollider(2);
  // The events keep their number and places, so a loop running over them by index stays valid. The
  // side that left is marked with id 0.
  ASSERT_EQ(tracker.events().size(), 3u);
  EXPECT_EQ(tracker.events()[0].touch.b, 0u);
  EXPECT_EQ(tracker.events()[1].touch.a, 0u);
  EXPECT_EQ(Describe(tracker.events()[2]), "S 4-5");
  tracker.ClearEvents();
  // Pairs 1-2 and 2-3 were dropped along with collider 2, so the empty step ends just 4-5.
  EXPECT_EQ(Step(tracker, {}), std::vector<std::string>{"X 4-5"});
}

TEST(ContactTracker, ABodysLeavingKeepsThePairWithoutTheBody) {
  ContactTracker tracker;
  tracker.Add({1, 10, {}}, {2, 20, {}}, false, {}, 0.0f);
  tracker.EndStep();
  // Clears the body in the pending event as well as in the remembered pair. The colliders still
  // touch as far as the tracker knows, so the exit comes later, without the body and with no
  // points.
  tracker.ForgetBody(20);
  ASSERT_EQ(tracker.events().size(), 1u);
  EXPECT_EQ(tracker.events()[0].touch.bodyA, 10u);
  EXPECT_EQ(tracker.events()[0].touch.bodyB, 0u);
  tracker.ClearEvents();
  tracker.EndStep();
  ASSERT_EQ(tracker.events().size(), 1u);
  EXPECT_EQ(tracker.events()[0].phase, Phase::Exit);
  EXPECT_EQ(tracker.events()[0].touch.bodyB, 0u);
  EXPECT_EQ(tracker.events()[0].touch.count, 0);
}

}  // namespace
