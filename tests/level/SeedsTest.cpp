#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/level/ItemsLevel.h"
#include "creatures/Dying.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/PositionTracker.h"
#include "genome/GridShadingController.h"
#include "level/CatchedItem.h"
#include "level/CatchedSeedExplosive.h"
#include "level/ItemSeed.h"
#include "level/SeedSpawner.h"

namespace itemstest {
namespace {

class SeedsTest : public ItemsLevelTest {};

// The level's seed kind replaces every placed seed when it loads; the placed ones are counted.
TEST_F(SeedsTest, TheLevelCountsItsSeedsAndSwapsInItsSeedKind) {
  Load("Items_01");
  EXPECT_EQ(NonPersistentSingleton<GameSession>::Get()->numTotalSeeds, 3);
  for (const char* name : {"SeedSpawner0", "SeedSpawner1", "SeedSpawner2"}) {
    SCOPED_TRACE(name);
    auto* spawner = Named<SeedSpawner>(name);
    ASSERT_NE(spawner, nullptr);
    auto* seed = dynamic_cast<ItemSeed*>(spawner->GetItem());
    ASSERT_NE(seed, nullptr);
    EXPECT_EQ(seed->transform()->GetSiblingIndex(), 0);
    EXPECT_TRUE(seed->collectedSfx) << "the template's copy, not the placed seed";
    EXPECT_EQ(spawner->GetComponentsInChildren<ItemBase>(true).size(), 1u);
    // Hidden until play starts.
    EXPECT_FALSE(seed->sceneObject()->activeSelf());
  }
}

// Each of the first three creatures takes one seed, carries it in both hands to the exit, and
// every seed counts in the score; with every creature and seed home the level is perfect.
TEST_F(SeedsTest, SeedsAreTakenOnceCarriedHomeAndScored) {
  Load("Items_01");
  ASSERT_TRUE(RunUntilPlaying());
  EXPECT_EQ(Named<SeedSpawner>("SeedSpawner0")->GetItemState(), ItemState::Ready) << "spawners step during play only";
  engine_.Step();
  for (const char* name : {"SeedSpawner0", "SeedSpawner1", "SeedSpawner2"})
    EXPECT_EQ(Named<SeedSpawner>(name)->GetItemState(), ItemState::Spawned) << name;
  ASSERT_TRUE(RunSecondsUntil([this] { return First("caught SeedSpawner0") != nullptr; }, 30.0f));
  engine_.Step();
  BlorinInGame* first = First("caught SeedSpawner0")->who.get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->seedCatched);
  ASSERT_TRUE(first->HasSeed());
  auto* tracker = first->GetCatchedSeed()->GetComponentInChildren<PositionTracker>(true);
  ASSERT_NE(tracker, nullptr);
  ASSERT_TRUE(tracker->_trackedTrans);
  EXPECT_EQ(tracker->_trackedTrans->sceneObject()->name(), "DLink Both Hands");
  EXPECT_EQ(Named<SeedSpawner>("SeedSpawner0")->GetItemState(), ItemState::Disabled);

  ASSERT_TRUE(RunUntilEnd(60.0f));
  EXPECT_EQ(CurrentSubstate(), "WinGameSubstate");
  // A consumed seed is used up before it is caught.
  const auto items = Whats("caught SeedSpawner").size() + Whats("used SeedSpawner").size();
  EXPECT_EQ(items, 6u);
  for (size_t i = 0; i + 1 < moments.size(); ++i)
    if (moments[i].what.rfind("caught SeedSpawner", 0) == 0) {
      ASSERT_GT(i, 0u);
      EXPECT_EQ(moments[i - 1].what, "used " + moments[i].what.substr(7));
    }
  std::set<BlorinInGame*> carriers;
  for (const Moment& m : moments)
    if (m.what.rfind("caught SeedSpawner", 0) == 0) carriers.insert(m.who.get());
  EXPECT_EQ(carriers.size(), 3u) << "a creature takes one seed in its life";
  // A carried seed arrives just before its carrier's rescue.
  int seeds = 0;
  for (size_t i = 0; i < moments.size(); ++i)
    if (moments[i].what == "seed rescued") {
      ++seeds;
      ASSERT_LT(i + 1, moments.size());
      EXPECT_EQ(moments[i + 1].what, "rescued");
      EXPECT_TRUE(carriers.count(moments[i + 1].who.get()));
    }
  EXPECT_EQ(seeds, 3);
  const GameSession* session = NonPersistentSingleton<GameSession>::Get();
  EXPECT_EQ(session->numRescuedSeeds, 3);
  EXPECT_EQ(session->score.seeds, 30);
  EXPECT_EQ(Playing()->_numRescuedBlorins, 4);
  EXPECT_EQ(session->score.perfect, 1000);
}

// The level's end bursts the items still shown and switches every spawner off.
TEST_F(SeedsTest, FinishingTheLevelExplodesTheShownItems) {
  Load("Items_01");
  auto* lying = Named<ItemSpawnerBase>("ExtraTimeSpawner");
  ASSERT_NE(lying, nullptr);
  // Out of every creature's way: it is still shown when the level ends.
  lying->transform()->SetPosition(engine::Vector3(11.5f, 0.0f, 30.0f));
  ASSERT_TRUE(RunUntilEnd(80.0f));
  EXPECT_TRUE(Launched("Explode_Items"));
  for (ItemSpawnerBase* spawner : engine::SceneManager::GetActiveScene()->FindComponents<ItemSpawnerBase>(true))
    EXPECT_EQ(spawner->GetItemState(), ItemState::Disabled) << spawner->sceneObject()->name();
  EXPECT_FALSE(lying->GetItem()->sceneObject()->activeSelf());
}

// Extra time caught with the timer running: the seconds are on the timer when the event comes.
TEST_F(SeedsTest, ExtraTimeAddsItsSecondsToTheLevelTimer) {
  Load("Items_01");
  float before = -1.0f, after = -1.0f, added = 0.0f;
  PlayingSubstate::onExtraTimeCatchedEvent.Add(this, [&](Character*, float seconds) {
    after = LevelTimer()->time;
    added = seconds;
  });
  ASSERT_TRUE(RunUntilPlaying());
  ASSERT_TRUE(RunSecondsUntil(
      [&] {
        if (after < 0.0f) before = LevelTimer()->time;
        return after >= 0.0f;
      },
      40.0f));
  PlayingSubstate::onExtraTimeCatchedEvent.RemoveKey(this);
  EXPECT_FLOAT_EQ(added, 10.0f);
  EXPECT_NEAR(after - before, 10.0f, 0.05f);
  EXPECT_EQ(Whats("caught ExtraTimeSpawner").size(), 1u);
}

// A seed fades while a creature that carries one is near, and comes back once the volume is empty.
TEST_F(SeedsTest, ASeedFadesForACreatureThatCarriesOne) {
  Load("Items_01");
  auto* seed = dynamic_cast<ItemSeed*>(Named<SeedSpawner>("SeedSpawner1")->GetItem());
  ASSERT_NE(seed, nullptr);
  auto* shading = seed->GetComponentInChildren<Tolvan::GridShadingController>(true);
  ASSERT_NE(shading, nullptr);
  ASSERT_TRUE(RunSecondsUntil([this] { return First("caught SeedSpawner0") != nullptr; }, 40.0f));
  BlorinInGame* carrier = First("caught SeedSpawner0")->who.get();
  ASSERT_TRUE(RunSecondsUntil([&] { return carrier && carrier->transform()->position().x > 5.2f; }, 20.0f));
  EXPECT_FALSE(shading->currConfig.resetMaterials) << "the exit run";
  ASSERT_TRUE(RunSecondsUntil([&] { return carrier->transform()->position().x > 7.5f; }, 20.0f));
  // The next creature, without a seed, may be inside by then: the seed shows again once it is empty.
  ASSERT_TRUE(RunSecondsUntil([&] { return shading->currConfig.resetMaterials; }, 20.0f));
}

// A level whose seeds explode: the countdown shows the level's seconds in the panic colour, and
// at zero the carrier dies with the explosion.
TEST_F(SeedsTest, AnExplosiveSeedCountsDownAndKillsItsCarrier) {
  Load("Items_01");
  Config()->seedType = LevelConfig::SeedType::Temperature;
  Config()->seedExplodeTime = 2.0f;
  ASSERT_TRUE(RunSecondsUntil([this] { return First("caught SeedSpawner0") != nullptr; }, 40.0f));
  const Moment caught = *First("caught SeedSpawner0");
  engine_.Step();
  engine_.Step();
  BlorinInGame* carrier = caught.who.get();
  ASSERT_NE(carrier, nullptr);
  auto* seed = dynamic_cast<CatchedSeedExplosive*>(carrier->GetCatchedSeed());
  ASSERT_NE(seed, nullptr);
  ASSERT_TRUE(seed->text);
  EXPECT_EQ(seed->text->text(), "2");
  EXPECT_EQ(seed->text->color, seed->panicTimeColor);
  EXPECT_TRUE(seed->textCanvas->sceneObject()->activeSelf());
  ASSERT_TRUE(RunSecondsUntil([&] { return In<Dying>(carrier); }, 5.0f));
  EXPECT_NEAR(engine::Time::time() - caught.time, 2.0f, 0.1f);
  ASSERT_TRUE(RunSecondsUntil([this] { return First("dead") != nullptr; }, 5.0f));
  EXPECT_EQ(First("dead")->who.get(), carrier);
}

}  // namespace
}  // namespace itemstest
