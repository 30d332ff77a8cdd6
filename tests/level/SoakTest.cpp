#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tests/support/ContentLevel.h"
#include "engine/core/Event.h"
#include "framework/services/EffectsManager.h"
#include "framework/services/MainSystem.h"

namespace leveltest {
namespace {

// What a long run must not pile up.
struct Census {
  long frame = 0;
  uint64_t objects = 0;
  size_t routines = 0;
  long handlers = 0;
  size_t effects = 0;
  size_t pendingDestroys = 0;
};

// Demo levels played one after another in one engine, each to its end, over and over: creatures
// spawn, walk, die in the virus levels and are rescued in the others.
class SoakTest : public ContentLevelTest {
 protected:
  Census Take(long frame) const {
    Census c;
    c.frame = frame;
    c.objects = engine::Object::liveCount();
    c.routines = engine_.routineCount();
    c.handlers = engine::EventStats::liveHandlers();
    EffectsManager* effects = Tolvan::MainSystem::effectsManager();
    c.effects = effects ? effects->launchedEffects().size() : 0;
    c.pendingDestroys = engine_.pendingDestroyCount();
    return c;
  }
  static void Print(const Census& c, const std::string& what) {
    std::printf("soak frame %6ld %-12s objects=%llu routines=%zu handlers=%ld effects=%zu pending=%zu\n", c.frame,
                what.c_str(), static_cast<unsigned long long>(c.objects), c.routines, c.handlers, c.effects,
                c.pendingDestroys);
  }
};

// The long form: BLORINS_SOAK_FRAMES=100000 (bench/soak.sh).
long SoakFrames() {
  const char* text = std::getenv("BLORINS_SOAK_FRAMES");
  const long frames = text ? std::strtol(text, nullptr, 10) : 0;
  return frames > 0 ? frames : 10000;
}

}  // namespace

TEST_F(SoakTest, LevelsPlayedOverAndOverKeepObjectsRoutinesHandlersAndEffectsBounded) {
  const std::vector<std::string> levels = {"Move_01", "Virus_04", "Virus_02"};
  // A level that runs this long without ending is left for the next one.
  constexpr long kMaxLevelFrames = 3000;
  const long total = SoakFrames();
  Boot();
  testsupport::SeeTrapTutorials();
  bool ended = false;
  BlorinsLevel::onLevelEndEvent.Add(this, [&](bool) { ended = true; });

  // The census right after each level's first frame, per level and visit, and every 1,000 frames.
  std::map<std::string, std::vector<Census>> atStart;
  std::vector<Census> samples;
  long frame = 0;
  int played = 0, spawned = 0, dead = 0, rescued = 0;
  while (frame < total) {
    const std::string& level = levels[size_t(played) % levels.size()];
    ended = false;
    ASSERT_TRUE(engine::SceneManager::LoadScene(level)) << level;
    long levelFrames = 0;
    while (!ended && levelFrames < kMaxLevelFrames && frame < total) {
      engine_.Step();
      ++frame;
      ++levelFrames;
      if (levelFrames == 1) atStart[level].push_back(Take(frame));
      if (frame % 1000 == 0) {
        samples.push_back(Take(frame));
        Print(samples.back(), level);
      }
    }
    const std::vector<int> counts = Counts();
    spawned += counts[size_t(BlorinInGameState::Spawned)] + counts[size_t(BlorinInGameState::Rescued)] +
               counts[size_t(BlorinInGameState::Dead)];
    dead += counts[size_t(BlorinInGameState::Dead)];
    rescued += counts[size_t(BlorinInGameState::Rescued)];
    ++played;
  }
  BlorinsLevel::onLevelEndEvent.RemoveKey(this);
  std::printf("soak: %ld frames, %d levels, %d creatures spawned, %d rescued, %d dead\n", frame, played, spawned,
              rescued, dead);
  EXPECT_GT(rescued, 0);
  EXPECT_GT(dead, 0);

  // The first visit of each level warms the services up (effect pools grow by a copy when all
  // are in use); from the second visit on, a level starts from exactly the same census.
  uint64_t startObjects = 0;
  long startHandlers = 0;
  for (const auto& [level, visits] : atStart) {
    ASSERT_GE(visits.size(), 3u) << level << ": the run is too short to compare visits";
    for (size_t i = 0; i < visits.size(); ++i) {
      Print(visits[i], level + " start");
      startObjects = std::max(startObjects, visits[i].objects);
      startHandlers = std::max(startHandlers, visits[i].handlers);
      EXPECT_EQ(visits[i].effects, 0u) << level << " visit " << i;
      if (i < 2) continue;
      EXPECT_EQ(visits[i].objects, visits[1].objects) << level << " visit " << i;
      EXPECT_EQ(visits[i].routines, visits[1].routines) << level << " visit " << i;
      EXPECT_EQ(visits[i].handlers, visits[1].handlers) << level << " visit " << i;
    }
  }
  // Within a level, what it makes stays within the size of a level.
  for (const Census& c : samples) {
    EXPECT_LE(c.objects, 2 * startObjects) << "frame " << c.frame;
    EXPECT_LE(c.handlers, 4 * startHandlers) << "frame " << c.frame;
    EXPECT_LE(c.routines, 64u) << "frame " << c.frame;
    EXPECT_LE(c.pendingDestroys, 256u) << "frame " << c.frame;
  }
}

}  // namespace leveltest
