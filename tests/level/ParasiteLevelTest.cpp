#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/level/ItemsLevel.h"
#include "creatures/CharacterState.h"
#include "creatures/DyingConfig.h"
#include "creatures/PathFinder.h"
#include "level/ItemSpawnerBase.h"
#include "level/VirusParasite.h"

namespace itemstest {
namespace {

// The parasite level: the parasite lies near the end of a dead-end spur that every creature walks
// out and back; the creature that takes it meets the next ones head-on on its way back.
class ParasiteLevelTest : public ItemsLevelTest {
 protected:
  ParasiteLevelTest() {
    VirusParasite::onCharacterExplodedEvent.Add(this, [this](VirusParasite* parasite, Character* victim) {
      explosions.push_back({parasite->carrier(), dynamic_cast<BlorinInGame*>(victim), Launched("Virus_explode")});
    });
  }
  ~ParasiteLevelTest() override { VirusParasite::onCharacterExplodedEvent.RemoveKey(this); }

  static ItemSpawnerBase* Spawner() { return Named<ItemSpawnerBase>("ParasiteSpawner"); }
  static std::vector<VirusParasite*> ActiveParasites() {
    std::vector<VirusParasite*> active;
    for (VirusParasite* p : engine::SceneManager::GetActiveScene()->FindComponents<VirusParasite>(true))
      if (p->sceneObject()->activeInHierarchy()) active.push_back(p);
    return active;
  }
  // Runs until a creature takes the parasite; its carrier.
  BlorinInGame* RunUntilCaught() {
    if (!RunSecondsUntil([this] { return First("caught ParasiteSpawner") != nullptr; }, 30.0f)) return nullptr;
    return First("caught ParasiteSpawner")->who.get();
  }
  std::vector<Moment> All(const std::string& what) const {
    std::vector<Moment> found;
    for (const Moment& m : moments)
      if (m.what == what) found.push_back(m);
    return found;
  }
  bool Rescued(const BlorinInGame* blorin) const {
    for (const Moment& m : moments)
      if (m.what == "rescued" && m.who.get() == blorin) return true;
    return false;
  }

  struct Explosion {
    engine::Ref<BlorinInGame> carrier;
    engine::Ref<BlorinInGame> victim;
    bool burst;
  };
  std::vector<Explosion> explosions;
};

// Shown from the first playing frame, taken by the first creature out, carried on its head: every
// creature it meets on its way back explodes; its rescue uses the parasite up, and it does not
// come back. Half the creatures come home, which is just enough.
TEST_F(ParasiteLevelTest, TheParasiteIsCaughtExplodesWhomItsCarrierMeetsAndIsUsedUpByTheRescue) {
  Load("Items_05");
  ASSERT_TRUE(RunUntilPlaying());
  engine_.Step();
  ItemSpawnerBase* spawner = Spawner();
  ASSERT_NE(spawner, nullptr);
  EXPECT_EQ(spawner->GetItemState(), ItemState::Spawned);
  EXPECT_TRUE(spawner->GetItem()->sceneObject()->activeSelf());
  EXPECT_TRUE(ActiveParasites().empty());

  engine::Ref<BlorinInGame> carrier = RunUntilCaught();
  ASSERT_TRUE(carrier);
  EXPECT_EQ(carrier.get(), FirstSpawned()) << "the first creature out takes it";
  EXPECT_EQ(spawner->GetItemState(), ItemState::Catched);
  EXPECT_FALSE(spawner->GetItem()->sceneObject()->activeSelf());
  std::vector<VirusParasite*> riding = ActiveParasites();
  ASSERT_EQ(riding.size(), 1u);
  EXPECT_EQ(riding.front()->carrier(), carrier.get());
  EXPECT_EQ(riding.front()->transform()->parent()->sceneObject()->name(), "Bip001 Head");

  ASSERT_TRUE(RunSecondsUntil([&] { return Rescued(carrier.get()); }, 30.0f));
  EXPECT_TRUE(ActiveParasites().empty()) << "it goes into the exit with its carrier and harms nobody there";
  EXPECT_EQ(spawner->GetItemState(), ItemState::Catched) << "until the carrier is gone";
  ASSERT_TRUE(RunSecondsUntil([this] { return First("used ParasiteSpawner") != nullptr; }, 5.0f));
  EXPECT_LT(First("caught ParasiteSpawner")->time, First("used ParasiteSpawner")->time);
  ASSERT_EQ(explosions.size(), 3u);
  for (const Explosion& e : explosions) {
    EXPECT_EQ(e.carrier.get(), carrier.get());
    EXPECT_NE(e.victim.get(), carrier.get());
    EXPECT_TRUE(e.burst);
  }
  EXPECT_EQ(All("dead").size(), explosions.size()) << "nobody dies but by the parasite";
  EXPECT_EQ(spawner->GetItemState(), ItemState::Disabled) << "no respawn time: it shows once";

  ASSERT_TRUE(RunUntilEnd(40.0f));
  EXPECT_EQ(CurrentSubstate(), "WinGameSubstate");
  EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 3, 3}));
  EXPECT_EQ(Whats("caught").size(), 1u);
}

// A carrier that dies while it carries the parasite takes it along at once: the creatures that
// walk up to its body while it dies are not harmed, and the parasite is used up once it is dead.
TEST_F(ParasiteLevelTest, ACarrierThatDiesLeavesNoParasiteBehind) {
  Load("Items_05");
  engine::Ref<BlorinInGame> carrier = RunUntilCaught();
  ASSERT_TRUE(carrier);
  // On its way back, toward the creatures still walking out.
  ASSERT_TRUE(RunSecondsUntil([&] { return carrier->pathFinder()->_currDir.x < -0.5f; }, 10.0f));
  DyingConfig slow;
  slow.timeToShadeOut = 3.0f;
  carrier->currentState()->die(slow);
  EXPECT_TRUE(ActiveParasites().empty());

  ASSERT_TRUE(RunSecondsUntil([this] { return First("used ParasiteSpawner") != nullptr; }, 10.0f));
  EXPECT_EQ(All("dead").size(), 1u);
  EXPECT_EQ(All("dead").front().who.get(), carrier.get());
  EXPECT_TRUE(explosions.empty());
  EXPECT_EQ(Spawner()->GetItemState(), ItemState::Disabled);
}

// Offered while two creatures are left to play, not to the last one.
TEST_F(ParasiteLevelTest, TheParasiteIsNotOfferedToTheLastCreatureInPlay) {
  Load("Items_05");
  // The level goes on however many die.
  Config()->_minimumBlorinsRescuedToWin = 0.0f;
  ASSERT_TRUE(RunSecondsUntil([this] { return First("used ParasiteSpawner") != nullptr; }, 40.0f));
  const std::vector<int> counts = Counts();
  ASSERT_EQ(counts[0] + counts[1], 2) << "two left to play";
  ItemSpawnerBase* spawner = Spawner();
  spawner->EnableSpawn();
  engine_.Step();
  EXPECT_EQ(spawner->GetItemState(), ItemState::Spawned);

  spawner->DisableSpawn();
  DyingConfig burst;
  burst.explode = true;
  FirstSpawned()->currentState()->die(burst);
  ASSERT_EQ(Counts()[0] + Counts()[1], 1);
  spawner->EnableSpawn();
  engine_.RunFrames(3);
  ASSERT_EQ(CurrentSubstate(), "PlayingSubstate");
  EXPECT_EQ(spawner->GetItemState(), ItemState::Ready);
  EXPECT_FALSE(spawner->GetItem()->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace itemstest
