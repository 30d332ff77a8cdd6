#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/ContentLevel.h"
#include "cameras/RailCamera.h"
#include "cameras/CameraTravelingSubstate.h"
#include "level/LoseGameSubstate.h"
#include "level/StartExtent.h"
#include "level/TimeOutSubstate.h"
#include "level/WinGameSubstate.h"

namespace leveltest {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

// Every static event of a level, in the order raised, with the game time and the roster's counts
// at that moment.
struct Recorded {
  std::string what;
  float time;
  std::vector<int> counts;
};

class LevelRoad : public ContentLevelTest {
 protected:
  LevelRoad() {
    BlorinsInGameManager::onBlorinCreatedEvent.Add(this, [this](BlorinInGame*) { Record("created"); });
    BlorinsLevel::onLevelLoadedEvent.Add(this, [this] { Record("loaded"); });
    PlayingSubstate::onLevelStartedEvent.Add(this, [this] { Record("started"); });
    PlayingSubstate::onBlorinSpawnedEvent.Add(this, [this](BlorinInGame* b) {
      spawnOrder.push_back(b);
      Record("spawned");
    });
    PlayingSubstate::onBlorinRescuedEvent.Add(this, [this](int32_t n, BlorinInGame* b) {
      rescueOrder.push_back(b);
      Record("rescued " + std::to_string(n));
    });
    PlayingSubstate::onBlorinDeadEvent.Add(this, [this](BlorinInGame*) { Record("dead"); });
    BlorinsLevel::onLevelPreparedToEndEvent.Add(this, [this] { Record("prepared to end"); });
    BlorinsLevel::onLevelEndEvent.Add(this, [this](bool won) { Record(won ? "end won" : "end lost"); });
  }
  ~LevelRoad() override {
    BlorinsInGameManager::onBlorinCreatedEvent.RemoveKey(this);
    BlorinsLevel::onLevelLoadedEvent.RemoveKey(this);
    PlayingSubstate::onLevelStartedEvent.RemoveKey(this);
    PlayingSubstate::onBlorinSpawnedEvent.RemoveKey(this);
    PlayingSubstate::onBlorinRescuedEvent.RemoveKey(this);
    PlayingSubstate::onBlorinDeadEvent.RemoveKey(this);
    BlorinsLevel::onLevelPreparedToEndEvent.RemoveKey(this);
    BlorinsLevel::onLevelEndEvent.RemoveKey(this);
  }

  void Record(const std::string& what) { events.push_back({what, engine::Time::time(), Counts()}); }

  std::vector<const Recorded*> All(const std::string& prefix) const {
    std::vector<const Recorded*> found;
    for (const auto& e : events)
      if (e.what.rfind(prefix, 0) == 0) found.push_back(&e);
    return found;
  }

  std::vector<Recorded> events;
  std::vector<BlorinInGame*> spawnOrder;
  std::vector<BlorinInGame*> rescueOrder;
};

TEST_F(LevelRoad, TestLevelFromItsLoadToEveryCreatureRescued) {
  Boot();
  ASSERT_TRUE(engine::SceneManager::LoadScene("TestLevel"));

  // Loaded: the whole roster generated, inactive and waiting; the intro is current.
  EXPECT_EQ(Counts(), (std::vector<int>{4, 0, 0, 0}));
  for (auto* o : Roster()->GetAllBlorinsInState(BlorinInGameState::Unspawned)) EXPECT_FALSE(o->activeSelf());
  EXPECT_EQ(CurrentSubstate(), "CameraTravelingSubstate");

  bool ended = RunSecondsUntil([this] { return !All("end").empty(); }, 60.0f);
  ASSERT_TRUE(ended) << "the level did not end within a minute";

  // The static events in order: the roster's creatures and the load, the start, the four releases
  // before any rescue (the path is longer than three intervals), the rescues counted up, the end.
  std::vector<std::string> order;
  for (const auto& e : events) order.push_back(e.what);
  EXPECT_EQ(order, (std::vector<std::string>{"created", "created", "created", "created", "loaded", "started", "spawned",
                                             "spawned", "spawned", "spawned", "rescued 1", "rescued 2", "rescued 3",
                                             "rescued 4", "prepared to end", "end won"}));

  // Spawn times: the timer starts at 0, goes below it in the first frame of play and ticks in the
  // second; every later tick comes one interval (2.5 s) after the last, plus the frame in which
  // the timer goes below zero and the frame in which it ticks. The tube's mouth is clear by then.
  const float started = All("started").front()->time;
  auto spawns = All("spawned");
  ASSERT_EQ(spawns.size(), 4u);
  EXPECT_NEAR(spawns[0]->time - started, 2 * kFrame, 0.1f * kFrame);
  for (size_t i = 1; i < spawns.size(); ++i)
    EXPECT_NEAR(spawns[i]->time - spawns[i - 1]->time, 2.5f + 1.5f * kFrame, 0.6f * kFrame) << i;

  // Counts per roster state at each release and each rescue: a move is seen at once.
  for (size_t i = 0; i < spawns.size(); ++i) {
    const int out = int(i) + 1;
    EXPECT_EQ(spawns[i]->counts[0], 4 - out) << "unspawned at release " << out;
    EXPECT_EQ(spawns[i]->counts[1] + spawns[i]->counts[2], out) << "in play or rescued at release " << out;
  }
  auto rescues = All("rescued");
  for (size_t i = 0; i < rescues.size(); ++i) {
    EXPECT_EQ(rescues[i]->counts[2], int(i) + 1) << "rescued at rescue " << i + 1;
    EXPECT_EQ(rescues[i]->counts[3], 0);
  }
  // First out, first home: one path, one pace.
  EXPECT_EQ(rescueOrder, spawnOrder);

  // The end: a win, every creature under the Rescued parent, the session's score parts.
  EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 4, 0}));
  EXPECT_EQ(CurrentSubstate(), "WinGameSubstate");
  const GameSession* session = GameSession::Get();
  EXPECT_EQ(session->levelStatus, LevelResult::Completed);
  EXPECT_EQ(session->score.blorins, 4 * 50);
  EXPECT_EQ(session->score.perfect, 1000);
  EXPECT_EQ(session->blorinsRescuedShapes.size(), 4u);
}

// The first level's rail camera keeps its start tube in view while creatures are still to come
// out of it, and lets it go with the last release.
TEST_F(LevelRoad, TheFirstLevelFramesItsStartTubeUntilTheLastCreatureIsOut) {
  Boot();
  ASSERT_TRUE(engine::SceneManager::LoadScene("Move_01"));
  auto extents = engine::SceneManager::GetActiveScene()->FindComponents<StartExtent>(true);
  ASSERT_EQ(extents.size(), 1u);
  engine::SceneObject* extent = extents.front()->sceneObject();
  RailCamera* rail = extents.front()->railCamera.get();
  ASSERT_NE(rail, nullptr);
  engine_.Step();
  EXPECT_TRUE(rail->IsFollowing(extent));
  ASSERT_TRUE(RunSecondsUntil([this] { return !All("spawned").empty(); }, 30.0f));
  ASSERT_GT(Counts()[0], 0);
  EXPECT_TRUE(rail->IsFollowing(extent));
  ASSERT_TRUE(RunSecondsUntil([this] { return Counts()[0] == 0; }, 60.0f));
  EXPECT_FALSE(rail->IsFollowing(extent));
}

// The holder reaches each of its five substates, all inactive children, by its kind.
TEST_F(LevelRoad, TheSubstatesHolderFindsEachSubstateAmongItsChildren) {
  Boot();
  ASSERT_TRUE(engine::SceneManager::LoadScene("TestLevel"));
  GameSubstates* holder = Substates();
  ASSERT_NE(holder, nullptr);
  const std::vector<std::pair<GameSubstate*, std::string>> cases = {
      {holder->cameraTravelingSubstate(), "CameraTravelingSubstate"},
      {holder->playingSubstate(), "PlayingSubstate"},
      {holder->timeOutSubstate(), "TimeOutSubstate"},
      {holder->winGameSubstate(), "WinGameSubstate"},
      {holder->loseGameSubstate(), "LoseGameSubstate"},
  };
  for (const auto& [substate, kind] : cases) {
    ASSERT_NE(substate, nullptr) << kind;
    EXPECT_EQ(substate->GetType().shortName, kind);
    EXPECT_EQ(substate->transform()->parent(), holder->transform()) << kind;
  }
  EXPECT_EQ(holder->currentSubstate.get(), holder->cameraTravelingSubstate());
}

}  // namespace
}  // namespace leveltest
