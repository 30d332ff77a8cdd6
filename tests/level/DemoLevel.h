#pragma once
#include <string>
#include <vector>

#include "tests/support/ContentLevel.h"
#include "engine/core/Random.h"

namespace leveltest {

// A demo level of content/ played from its first frame: the creatures it spawns, in order, and
// the same roster every run.
class DemoLevelTest : public ContentLevelTest {
 protected:
  DemoLevelTest() {
    PlayingSubstate::onBlorinSpawnedEvent.Add(this, [this](BlorinInGame* b) { spawned.push_back(b); });
  }
  ~DemoLevelTest() override { PlayingSubstate::onBlorinSpawnedEvent.RemoveKey(this); }

  // Loads the level with its trap tutorials seen and runs it until it plays, when the controls
  // answer.
  void LoadLevel(const std::string& level) {
    engine::Random::SetState({123456789u, 362436069u, 521288629u, 88675123u});
    Boot();
    testsupport::SeeTrapTutorials();
    ASSERT_TRUE(engine::SceneManager::LoadScene(level));
    ASSERT_TRUE(RunSecondsUntil([] { return CurrentSubstate() == "PlayingSubstate"; }, 15.0f));
  }

  static engine::Vector3 At(const BlorinInGame* b) { return b->transform()->position(); }

  std::vector<BlorinInGame*> spawned;
};

}  // namespace leveltest
