#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/level/ItemsLevel.h"
#include "creatures/BlorinPusher.h"
#include "creatures/CharacterCountingTrigger.h"
#include "creatures/Falling.h"
#include "creatures/FlyingNoGravity.h"
#include "creatures/JoinPathTrigger.h"
#include "creatures/PathFinder.h"
#include "creatures/VelocityLimiter.h"
#include "creatures/VelocityLimiterOnCollisionExit.h"
#include "creatures/VelocityLimiterTrigger.h"
#include "engine/core/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "traps/base/TrapPlatform.h"
#include "traps/controls/LevelControls.h"
#include "traps/controls/PlayerControl.h"
#include "traps/swipe/TrapLightBridgeSpeed.h"

namespace itemstest {
namespace {

// One physics frame of a creature's walk.
struct Sample {
  engine::Vector3 position;
  engine::Vector3 velocity;
  bool falling;
  std::string way;  // "source->target", or empty off the path
  Platform* platform;
  float speedMultiplier;
};

float Planar(const engine::Vector3& v) { return std::hypot(v.x, v.z); }

class LevelVolumesTest : public ItemsLevelTest {
 protected:
  void LoadSeen(const std::string& level) {
    Boot();
    testsupport::SeeTrapTutorials();
    ASSERT_TRUE(engine::SceneManager::LoadScene(level));
    engine_.Step();
  }

  // Follows the first creature out, frame by frame, until it is gone or the time is up.
  std::vector<Sample> FollowFirst(float seconds) {
    std::vector<Sample> walk;
    if (!RunSecondsUntil([] { return FirstSpawned() != nullptr; }, 20.0f)) return walk;
    engine::Ref<BlorinInGame> c = FirstSpawned();
    name = c->sceneObject()->name();
    const int frames = static_cast<int>(seconds * 30.0f);
    for (int i = 0; i < frames && c && c->sceneObject()->activeInHierarchy(); ++i) {
      engine_.Step();
      if (!c) break;
      PathFinder* f = c->pathFinder();
      std::string way;
      if (f->_srcWayPoint && f->_targetWayPoint)
        way = f->_srcWayPoint->sceneObject()->name() + "->" + f->_targetWayPoint->sceneObject()->name();
      if (HoleCounter()) holeCount = std::max(holeCount, HoleCounter()->GetCharactersCount());
      walk.push_back({c->transform()->position(), c->rigidBody()->velocity(), In<Falling>(c.get()), way,
                      c->_currPlatform.get(), f->_speedMultiplier});
    }
    return walk;
  }

  // The fastest a creature moved over the ground while it fell between x0 and x1 (below y).
  static float FastestFall(const std::vector<Sample>& walk, float x0, float x1, float belowY = 100.0f) {
    float fastest = -1.0f;
    for (const Sample& s : walk)
      if (s.falling && s.position.x >= x0 && s.position.x <= x1 && s.position.y < belowY)
        fastest = std::max(fastest, Planar(s.velocity));
    return fastest;
  }
  // The way the creature took first once on its feet below y.
  static std::string FirstWayBelow(const std::vector<Sample>& walk, float y) {
    for (const Sample& s : walk)
      if (!s.falling && s.position.y < y && !s.way.empty()) return s.way;
    return "";
  }
  static CharacterCountingTrigger* HoleCounter() { return Named<CharacterCountingTrigger>("HoleFall"); }

 public:
  template <class T>
  static void SwitchOff(const std::string& object) {
    T* volume = Named<T>(object);
    ASSERT_NE(volume, nullptr) << object;
    volume->SetEnabled(false);
  }

 protected:
  engine::LogCapture log;
  std::string name;
  int holeCount = 0;
};

// The garden's hole: a creature walking the high walk drops through it straight down, lands on
// the crossing walk below and is sent on down the exit walk, where it comes off each step close
// to it: at 0.8 at most off the first and 0.5 at most off the second.
TEST_F(LevelVolumesTest, TheHoleDropsACreatureStraightDownAndItsLandingSendsItOnToTheExit) {
  Load("Items_06");
  ASSERT_TRUE(RunUntilPlaying());
  const std::vector<Sample> walk = FollowFirst(40.0f);
  ASSERT_FALSE(walk.empty());

  EXPECT_GT(FastestFall(walk, 5.0f, 6.4f), 1.0f) << "it walks off the edge at its walking pace";
  EXPECT_LT(FastestFall(walk, 5.0f, 6.4f, -0.8f), 1e-3f) << "inside the hole it only falls";
  EXPECT_EQ(holeCount, 1) << "the hole's counter, which the pusher marker names, counts it";
  BlorinPusher* pusher = Named<BlorinPusher>("Pusher");
  ASSERT_NE(pusher, nullptr);
  EXPECT_EQ(pusher->characterCountingTrigger.get(), HoleCounter());
  EXPECT_FALSE(pusher->flyingNoGravity) << "a creature's flight state is made with the creature";

  EXPECT_TRUE(log.Contains("[JoinPathTrigger] Character '" + name + "' joinning path-> src: Low0 target: Low1"))
      << log.Text();
  EXPECT_TRUE(log.Contains("[JoinPathTrigger] Source candidates where: Low0 Mid")) << log.Text();
  EXPECT_EQ(FirstWayBelow(walk, -1.5f), "Low0->Low1");

  const float firstStep = FastestFall(walk, 10.0f, 10.8f);
  const float secondStep = FastestFall(walk, 11.6f, 12.4f);
  ASSERT_GE(firstStep, 0.0f) << "it comes off the first step";
  ASSERT_GE(secondStep, 0.0f) << "it comes off the second step";
  EXPECT_LE(firstStep, 0.8f + 1e-3f);
  EXPECT_LE(secondStep, 0.5f + 1e-3f);
  for (const Sample& s : walk)
    if (s.falling && s.position.x >= 11.6f) {
      EXPECT_LE(s.velocity.y, 0.0f) << "never up off the second step";
    }
  EXPECT_TRUE(First("rescued")) << "it walks into the exit";
}

// Each volume switched off in turn: the creature then keeps what the volume would have taken.
struct Without {
  const char* what;
  void (*off)();
  float x0, x1, belowY;  // where its fall is measured
  float atLeast;         // the least ground speed it keeps there
};

class LevelVolumesWithoutTest : public LevelVolumesTest, public ::testing::WithParamInterface<Without> {};

TEST_P(LevelVolumesWithoutTest, TheCreatureKeepsItsSpeed) {
  const Without& w = GetParam();
  Load("Items_06");
  ASSERT_TRUE(RunUntilPlaying());
  w.off();
  const std::vector<Sample> walk = FollowFirst(40.0f);
  EXPECT_GT(FastestFall(walk, w.x0, w.x1, w.belowY), w.atLeast) << w.what;
}

INSTANTIATE_TEST_SUITE_P(
    Volumes, LevelVolumesWithoutTest,
    ::testing::Values(
        Without{"hole", [] { LevelVolumesTest::SwitchOff<VelocityLimiterTrigger>("HoleFall"); }, 5.0f, 6.4f, -0.8f,
                0.01f},
        Without{"first step",
                [] { LevelVolumesTest::SwitchOff<VelocityLimiterOnCollisionExit>("Low"); }, 10.0f, 10.8f, 100.0f,
                1.0f},
        Without{"second step", [] { LevelVolumesTest::SwitchOff<VelocityLimiter>("Mid"); }, 11.6f, 12.4f, 100.0f,
                1.0f}),
    [](const ::testing::TestParamInfo<Without>& info) {
      std::string n = info.param.what;
      std::replace(n.begin(), n.end(), ' ', '_');
      return n;
    });

// The whole level needs nobody; without its landing volume the creatures take the crossing walk
// below the hole, the nearest, and walk it from balcony to balcony until the time is up.
TEST_F(LevelVolumesTest, TheLevelIsWonByItsLandingAndLostWithoutIt) {
  Load("Items_06");
  ASSERT_TRUE(RunUntilEnd(80.0f));
  EXPECT_EQ(CurrentSubstate(), "WinGameSubstate");
  EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 6, 0}));

  Load("Items_06");
  Named<JoinPathTrigger>("Landing")->sceneObject()->SetActive(false);
  ASSERT_TRUE(RunUntilPlaying());
  const std::string way = FirstWayBelow(FollowFirst(20.0f), -1.5f);
  EXPECT_TRUE(way == "CrossA->CrossB" || way == "CrossB->CrossA") << way;
  ASSERT_TRUE(RunUntilEnd(80.0f));
  EXPECT_EQ(CurrentSubstate(), "LoseGameSubstate");
  EXPECT_EQ(Counts()[2], 0);
}

// The light bridge's deck belongs to the bridge's control and doubles the pace of whoever walks
// over it toward the far side; off it, the pace is the creature's own again.
TEST_F(LevelVolumesTest, TheLightBridgeDeckSpeedsTheCreaturesOver) {
  LoadSeen("Traps_07");
  ASSERT_TRUE(RunUntilPlaying());
  TrapPlatform* deck = Named<TrapPlatform>("Span");
  ASSERT_NE(deck, nullptr);
  ASSERT_NE(Named<TrapLightBridgeSpeed>("Span"), nullptr);
  auto* controls = engine::SceneManager::GetActiveScene()->FindComponents<LevelControls>(true).front();
  ASSERT_FALSE(controls->playerControls.empty());
  const auto& traps = controls->playerControls.front()->traps;
  EXPECT_EQ(traps.size(), 2u) << "the bridge and its deck share control 0";
  EXPECT_TRUE(std::any_of(traps.begin(), traps.end(), [deck](const auto& t) { return t.get() == deck; }));

  MsgEvtSwipeMoved swipe;
  swipe.controlIndex = 0;
  swipe.direction = 1;
  controls->OnSwipeMoved(swipe);
  const std::vector<Sample> walk = FollowFirst(30.0f);
  ASSERT_TRUE(First("rescued")) << "it crossed";

  // The near floor ends at x 6, the far one starts at x 11.
  float onDeck = 0.0f, before = 0.0f;
  bool stood = false, after = false;
  for (const Sample& s : walk) {
    stood = stood || s.platform == deck;
    if (s.position.x > 3.5f && s.position.x < 5.0f) before = std::max(before, Planar(s.velocity));
    if (s.position.x > 6.5f && s.position.x < 10.5f) {
      EXPECT_FLOAT_EQ(s.speedMultiplier, 2.0f) << s.position.x;
      onDeck = std::max(onDeck, Planar(s.velocity));
    }
    if (s.position.x > 12.0f) {
      after = true;
      EXPECT_FLOAT_EQ(s.speedMultiplier, 1.0f) << s.position.x;
    }
  }
  EXPECT_TRUE(stood) << "the deck is the ground under it";
  ASSERT_TRUE(after);
  EXPECT_GT(onDeck, 1.8f * before);
}

}  // namespace
}  // namespace itemstest
