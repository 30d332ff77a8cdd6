#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ContentLevel.h"
#include "creatures/CharacterDetector.h"
#include "creatures/CharacterStates.h"
#include "creatures/PathFinder.h"
#include "creatures/PathMapper.h"
#include "creatures/Walking.h"
#include "creatures/WayPoint.h"
#include "engine/math/VectorMath.h"
#include "traps/controls/LevelControls.h"
#include "traps/toggle/TrapDoor.h"

namespace leveltest {
namespace {

// The traffic level: one corridor from the start tube through a closed door to the exit, with a
// dead-end spur off the first junction. Five creatures queue at the door, meet head-on as they turn
// back from it, and walk into the spur's end until the door opens.
class TrafficLevel : public ContentLevelTest {
 protected:
  TrafficLevel() {
    PlayingSubstate::onBlorinSpawnedEvent.Add(this, [this](BlorinInGame* b) {
      spawned.push_back(b);
      b->pathFinder()->_traceState = true;
    });
  }
  ~TrafficLevel() override { PlayingSubstate::onBlorinSpawnedEvent.RemoveKey(this); }

  // The roster is drawn at random. The scenario below is the one this random source draws, so
  // the source starts from this state whatever tests ran before in this process.
  void Load() {
    engine::Random::SetState({8u, 362436069u, 521288629u, 88675123u});
    Boot();
    testsupport::SeeTrapTutorials();
    ASSERT_TRUE(engine::SceneManager::LoadScene("Move_05"));
  }

  static LevelControls* Controls() {
    auto found = engine::SceneManager::GetActiveScene()->FindComponents<LevelControls>(true);
    return found.empty() ? nullptr : found.front();
  }
  static TrapDoor* Door() {
    auto found = engine::SceneManager::GetActiveScene()->FindComponents<TrapDoor>(true);
    return found.empty() ? nullptr : found.front();
  }
  static void Tap(int16_t control) {
    MsgEvtTapChanged data;
    data.controlIndex = control;
    data.status = true;
    data.justPressed = true;
    Controls()->OnTapChanged(data);
  }

  static const PathMapper::CharacterMap* MapOf(BlorinInGame* b) {
    CharacterDetector* detector = b->characterDetector();
    return detector ? detector->characterMap.get() : nullptr;
  }
  static bool Walks(BlorinInGame* b) {
    CharacterStates* states = b->states();
    return states && states->IsInState<Walking>() && b->pathFinder()->_targetWayPoint;
  }
  static std::vector<BlorinInGame*> InPlay() {
    std::vector<BlorinInGame*> found;
    for (engine::SceneObject* o : Roster()->GetAllBlorinsInState(BlorinInGameState::Spawned))
      if (auto* b = o->GetComponent<BlorinInGame>()) found.push_back(b);
    return found;
  }

  std::vector<BlorinInGame*> spawned;
};

// One decision of a path follower, read back from its trace.
struct Decision {
  bool front = false;
  bool behind = false;
  std::string action;
};

std::vector<Decision> Decisions(const engine::LogCapture& log) {
  std::vector<Decision> found;
  Decision d;
  for (const engine::LogLine& line : log.lines()) {
    const std::string& t = line.text;
    if (t.rfind("isSomebodyInFront:", 0) == 0) d.front = t.find("True") != std::string::npos;
    if (t.rfind("isSomebodyBehind:", 0) == 0) d.behind = t.find("True") != std::string::npos;
    if (t == "MoveToTarget:" || t == "BackToSrcWayPoint:" || t == "doSleep:") d.action = t;
    if (t.rfind("END OF FRAME", 0) == 0) {
      if (!d.action.empty()) found.push_back(d);
      d = Decision{};
    }
  }
  return found;
}

TEST_F(TrafficLevel, CreaturesOnTheGraphMeasureEachOtherAndObeyWhatTheySee) {
  Load();
  // Every decision counts, from the first creature's walk out of the tube.
  engine::LogCapture log;
  ASSERT_TRUE(RunSecondsUntil([this] { return spawned.size() == 5; }, 40.0f));

  int framesWithFront = 0;
  std::set<std::string> deadEnds;
  float closest = engine::kInfinity;
  int headOnFrames = 0;
  for (int frame = 0; frame < 450; ++frame) {
    engine_.Step();
    const std::vector<BlorinInGame*> inPlay = InPlay();
    for (BlorinInGame* a : inPlay) {
      const PathMapper::CharacterMap* map = MapOf(a);
      ASSERT_NE(map, nullptr) << a->name() << " is in play without a traffic record";
      if (!Walks(a)) {
        EXPECT_EQ(map->distFront, engine::kInfinity) << "a creature that does not walk sees nobody";
        continue;
      }
      if (std::isfinite(map->distFront)) ++framesWithFront;
      if (map->obstacleBack && map->obstacleBack->sceneObject()->GetComponent<WayPoint>())
        deadEnds.insert(map->obstacleBack->sceneObject()->name());
      auto* ahead = map->obstacleFront ? map->obstacleFront->sceneObject()->GetComponent<BlorinInGame>() : nullptr;
      const PathMapper::CharacterMap* other = ahead ? MapOf(ahead) : nullptr;
      if (other && other->obstacleFront.get() == a->transform() && map->distFront < a->minDistanceToSomeoneInFront)
        ++headOnFrames;
      for (BlorinInGame* b : inPlay)
        if (b != a && Walks(b))
          closest = std::min(closest, engine::Distance(engine::Planar(a->transform()->position()),
                                                       engine::Planar(b->transform()->position())));
    }
  }
  EXPECT_GT(framesWithFront, 0) << "no walking creature ever had somebody in front";
  EXPECT_GT(headOnFrames, 0) << "no two creatures ever met head-on";
  // Walking away from the spawn point and from the spur's end, the creatures see them as dead ends.
  EXPECT_EQ(deadEnds, (std::set<std::string>{"DeadEnd", "Spawn"}));
  // Walking creatures never walk into one another (their capsules are 0.25 wide).
  EXPECT_GT(closest, 0.4f);

  // Every decision follows the readings: never on towards somebody ahead; back when the back is
  // free, else a short sleep; a creature blocked both ways sleeps.
  int turnedBack = 0;
  int slept = 0;
  for (const Decision& d : Decisions(log)) {
    if (!d.front) continue;
    EXPECT_NE(d.action, "MoveToTarget:");
    if (d.behind) {
      EXPECT_EQ(d.action, "doSleep:");
    }
    turnedBack += d.action == "BackToSrcWayPoint:";
    slept += d.action == "doSleep:";
  }
  EXPECT_GT(turnedBack, 0);
  EXPECT_GT(slept, 0);
}

TEST_F(TrafficLevel, RecordsLeaveTheMapWithTheirCreatureAndLateTapsReachNoTrap) {
  Load();
  ASSERT_TRUE(RunSecondsUntil([this] { return spawned.size() == 5; }, 40.0f));
  PathMapper* mapper = engine::SceneManager::GetActiveScene()->FindComponents<PathMapper>(true).front();
  EXPECT_EQ(mapper->blorinMaps.size(), InPlay().size());

  // Open the door: everybody walks home and each rescue takes its record out of the map.
  ASSERT_TRUE(Door()->IsClosed());
  Tap(0);
  EXPECT_FALSE(Door()->IsClosed());
  ASSERT_TRUE(RunSecondsUntil([] { return CurrentSubstate() == "WinGameSubstate"; }, 40.0f));
  EXPECT_TRUE(mapper->blorinMaps.empty());
  EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 5, 0}));

  // The level has ended: a tap on the door's control is dropped before it reaches the door.
  Tap(0);
  EXPECT_FALSE(Door()->IsClosed());
  engine_.Step();
  EXPECT_FALSE(Door()->IsClosed());
}

}  // namespace
}  // namespace leveltest
