#include <map>
#include <sstream>

#include "tests/creatures/PathingScene.h"
#include "creatures/AStarWaypointPathFinder.h"

namespace pathing {
namespace {

// A graph given as "A>B" (one-way) and "A-B" (both ways) links, in link order.
class RouteGraph : public PathingTest {
 protected:
  void Make(const std::vector<std::string>& links) {
    for (const auto& link : links) {
      WayPoint* a = Named(link.substr(0, 1));
      WayPoint* b = Named(link.substr(2, 1));
      if (link[1] == '-')
        LinkBoth(a, b);
      else
        Link(a, b);
    }
    Build();
  }
  WayPoint* Named(const std::string& name) {
    auto it = byName.find(name);
    if (it != byName.end()) return it->second;
    WayPoint* wp = Add({static_cast<float>(byName.size()), 0, 0});
    wp->sceneObject()->SetName(name);
    byName[name] = wp;
    return wp;
  }
  static std::string Names(const std::vector<WayPoint*>& way) {
    std::string text;
    for (const WayPoint* wp : way) text += wp->sceneObject()->name();
    return text;
  }
  std::map<std::string, WayPoint*> byName;
};

struct RouteCase {
  const char* name;
  std::vector<std::string> links;
  const char* from;
  const char* to;
  const char* expected;  // the way point names in order; "" for no way
};

void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class RouteSearch : public RouteGraph, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RouteSearch, FindsTheWayWithFewestHops) {
  const RouteCase& c = GetParam();
  Make(c.links);
  EXPECT_EQ(Names(manager->GetWay(Named(c.from), Named(c.to))), c.expected);
}

// A-B-C-D is a corridor; B-E-F-D a longer branch; X a dead end off D.
const std::vector<std::string> kBranches{"A-B", "B-C", "C-D", "B-E", "E-F", "F-D", "D-X"};

INSTANTIATE_TEST_SUITE_P(
    Cases, RouteSearch,
    ::testing::Values(RouteCase{"ToItself", kBranches, "A", "A", "A"},
                      RouteCase{"ShorterBranchWins", kBranches, "A", "D", "ABCD"},
                      RouteCase{"TwoHopsBeforeThree", kBranches, "E", "D", "EFD"},
                      RouteCase{"DeadEndAsTarget", kBranches, "A", "X", "ABCDX"},
                      RouteCase{"FromADeadEnd", kBranches, "X", "B", "XDCB"},
                      // P links only to Q, so it cannot be crossed, though the links lead there.
                      RouteCase{"NotThroughAOneLinkWayPoint", {"A-B", "B>P", "P>Q", "Q-R", "R-S"}, "A", "Q", ""},
                      RouteCase{"OneLinkWayPointAsTarget", {"A-B", "B>P", "P>Q", "Q-R", "R-S"}, "A", "P", "ABP"},
                      RouteCase{"OneWayChainCannotBeCrossed", {"A-B", "B>C", "C>D", "D>E", "E-F"}, "A", "E", ""},
                      RouteCase{"OneWayLinkIsFollowedOnlyForwards", {"A-B", "B>C", "C-D", "C>E", "D-E"}, "D", "A", ""},
                      RouteCase{"EqualWaysFollowLinkOrder", {"S-L", "S-R", "L-T", "R-T", "T-U"}, "S", "T", "SLT"},
                      RouteCase{
                          "EqualWaysFollowLinkOrderSwapped", {"S-R", "S-L", "L-T", "R-T", "T-U"}, "S", "T", "SRT"},
                      RouteCase{"Unreachable", {"A-B", "B-C", "D-E", "E-F"}, "A", "E", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A corridor of n way points linked both ways: the search pops one way point per round, so the
// way point k hops away is found only while k + 1 rounds fit into the cap.
class RoundCap : public PathingTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(RoundCap, LongCorridor) {
  const auto [hops, found] = GetParam();
  std::vector<Vector3> positions;
  for (int i = 0; i <= hops + 1; ++i) positions.push_back({static_cast<float>(i), 0, 0});
  const auto corridor = Corridor(positions);
  Build();
  const auto way = manager->GetWay(corridor.front(), corridor[static_cast<size_t>(hops)]);
  EXPECT_EQ(!way.empty(), found);
  if (found) {
    EXPECT_EQ(way.size(), static_cast<size_t>(hops) + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundCap,
                         ::testing::Values(std::pair{10, true}, std::pair{499, true}, std::pair{500, false},
                                           std::pair{650, false}));

TEST_F(RouteGraph, SearchKeepsNoStateBetweenSearches) {
  Make(kBranches);
  EXPECT_EQ(Names(manager->GetWay(Named("A"), Named("X"))), "ABCDX");
  EXPECT_EQ(Names(manager->GetWay(Named("Q"), Named("A"))), "");
  EXPECT_EQ(Names(manager->GetWay(Named("X"), Named("A"))), "XDCBA");
  EXPECT_EQ(Names(manager->GetWay(Named("A"), Named("X"))), "ABCDX");
}

TEST_F(RouteGraph, DestroyedAndMissingWayPoints) {
  Make({"A-B", "B-C", "C-D", "B-E", "E-D"});
  EXPECT_TRUE(manager->GetWay(nullptr, Named("A")).empty());
  EXPECT_TRUE(manager->GetWay(Named("A"), nullptr).empty());
  // A destroyed link reads empty and is skipped; the way goes round it.
  engine::Object::DestroyImmediate(Named("C")->sceneObject());
  EXPECT_EQ(Names(manager->GetWay(Named("A"), Named("D"))), "ABED");
}

// The traffic map searches once per way point walked to; every way it reads must be the one that
// FindPath gives for that pair.
class WaysFromAllTargets : public PathingTest, public ::testing::WithParamInterface<int> {};

TEST_P(WaysFromAllTargets, AgreeWithSingleSearches) {
  engine::Random::InitState(GetParam());
  const int n = 40 + GetParam() * 7;
  for (int i = 0; i < n; ++i)
    Add({engine::Random::Range(-20.0f, 20.0f), engine::Random::Range(-1.0f, 1.0f),
         engine::Random::Range(-20.0f, 20.0f)});
  // Corridors, one-way links, dead ends, repeated links and a few nulls.
  for (int i = 0; i < n; ++i) {
    const int links = engine::Random::Range(0, 4);
    for (int k = 0; k < links; ++k) {
      WayPoint* other = points[static_cast<size_t>(engine::Random::Range(0, n))];
      if (engine::Random::value() < 0.6f)
        LinkBoth(points[static_cast<size_t>(i)], other);
      else
        Link(points[static_cast<size_t>(i)], other);
    }
    if (engine::Random::value() < 0.05f) points[static_cast<size_t>(i)]->_linkedWayPoints.emplace_back(nullptr);
  }
  bw::AStarWaypointPathFinder search;
  int found = 0;
  for (WayPoint* src : points) {
    const auto ways = search.FindWaysFrom(src);
    for (WayPoint* target : points) {
      const auto path = search.FindPath(src, target);
      const auto* way = ways.To(target);
      ASSERT_EQ(way != nullptr, !path.empty()) << src->name() << " to " << target->name();
      if (!way) continue;
      ++found;
      EXPECT_EQ(way->count, static_cast<int>(path.size()));
      EXPECT_EQ(way->second, path.size() > 1 ? path[1] : nullptr);
      EXPECT_EQ(way->last, path.back());
      float length = 0.0f;
      for (size_t i = 1; i < path.size(); ++i) length += engine::Distance(path[i - 1]->position(), path[i]->position());
      EXPECT_EQ(way->length, length);
    }
  }
  EXPECT_GT(found, n);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WaysFromAllTargets, ::testing::Range(1, 9));

TEST_F(PathingTest, WaysFromStopAtTheRoundCap) {
  std::vector<Vector3> positions;
  for (int i = 0; i < 520; ++i) positions.push_back({static_cast<float>(i), 0, 0});
  const auto corridor = Corridor(positions);
  // Two dead ends off the corridor: the first is taken in the last round that fits, the second
  // would be taken one round later.
  WayPoint* early = Add({497, 0, 2});
  WayPoint* late = Add({498, 0, 2});
  LinkBoth(corridor[497], early);
  LinkBoth(corridor[498], late);
  bw::AStarWaypointPathFinder search;
  const auto ways = search.FindWaysFrom(corridor.front());
  for (WayPoint* target : {corridor[498], corridor[499], corridor[500], early, late}) {
    EXPECT_EQ(ways.To(target) != nullptr, !search.FindPath(corridor.front(), target).empty()) << target->name();
  }
  EXPECT_NE(ways.To(corridor[499]), nullptr);
  EXPECT_EQ(ways.To(corridor[500]), nullptr);
  ASSERT_NE(ways.To(early), nullptr);
  EXPECT_EQ(ways.To(early)->count, 499);
  EXPECT_EQ(ways.To(late), nullptr);
}

TEST(AStarWaypointPathFinderTest, HeuristicIsZero) {
  engine::Engine engine;
  auto* wp = engine::SceneObject::Create("WP")->AddComponent<WayPoint>();
  bw::AStarWaypointPathFinder search;
  EXPECT_EQ(search.H(wp), 0);
  EXPECT_EQ(search.FindPath(wp, wp), std::vector<WayPoint*>{wp});
}

}  // namespace
}  // namespace pathing
