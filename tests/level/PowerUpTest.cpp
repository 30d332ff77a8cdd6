#include <gtest/gtest.h>

#include <string>

#include "tests/level/ItemsLevel.h"
#include "creatures/Dying.h"
#include "creatures/EnteringTeleport.h"
#include "creatures/PathFinder.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Template.h"
#include "engine/physics/Collider.h"
#include "framework/core/SplinePath.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "level/CatchedItem.h"
#include "level/ItemParasite.h"
#include "level/LevelSpace.h"
#include "level/ItemPowerup.h"
#include "level/ItemSpawnerParasite.h"
#include "level/PowerUpAntivirusSpawner.h"
#include "level/PowerUpHammerSpawner.h"
#include "level/PowerUpTeleportSplineGenerator.h"
#include "level/Virus.h"
#include "level/VirusInGameManager.h"
#include "level/VirusParasite.h"
#include "level/VirusStunned.h"

namespace itemstest {
namespace {

using Tolvan::Blorins::HashBlorins;

class PowerUpTest : public ItemsLevelTest {
 protected:
  static Virus* FirstVirus() {
    auto found = engine::SceneManager::GetActiveScene()->FindComponents<VirusInGameManager>(true);
    if (found.empty()) return nullptr;
    for (Virus* v : found.front()->GetAllViruses())
      if (v) return v;
    return nullptr;
  }
  static PowerUpHammerSpawner* AddHammer() {
    auto* hammer = AddSpawner<PowerUpHammerSpawner>("HammerSpawner", ItemType::Grab, 2.0f);
    auto* powerUp = dynamic_cast<ItemPowerup*>(hammer->GetComponentInChildren<ItemBase>(true));
    powerUp->powerUpType = PowerUpType::Hammer;
    powerUp->prop = TemplateRoot("templates/hammer_prop.json");
    return hammer;
  }
  bool RunUntilSpawned() {
    return RunSecondsUntil([] { return FirstSpawned() != nullptr; }, 40.0f);
  }
};

// The hammer in the right hand: a virus the creature lands on dies by it; the end of play takes
// it away, and a seed caught meanwhile goes into the hands only once it is gone.
TEST_F(PowerUpTest, TheHammerKillsAVirusAndASeedWaitsForIt) {
  Load("Virus_01");
  ASSERT_TRUE(RunUntilSpawned());
  BlorinInGame* blorin = FirstSpawned();
  auto* hammer = AddHammer();
  engine_.Step();
  ASSERT_EQ(hammer->GetItemState(), ItemState::Spawned) << "a virus lives";
  hammer->ItemCatch(blorin);
  ASSERT_TRUE(blorin->HasPowerup());
  engine::SceneObject* prop = blorin->GetCatchedPowerup()->sceneObject();
  EXPECT_EQ(prop->name(), "PowerupProp");
  EXPECT_EQ(prop->transform()->parent()->sceneObject()->name(), "DLink R Hand");
  EXPECT_EQ(prop->transform()->localPosition(), engine::Vector3(0.0f));
  EXPECT_TRUE(blorin->animatorWrapper()->GetBool(HashBlorins::_hashPowerUpHammer));
  engine_.Step();
  EXPECT_EQ(hammer->GetItemState(), ItemState::Catched) << "held while its creature plays";

  PlayingSubstate* playing = Playing();
  playing->StartRoutine(blorin->SeedActivation(engine::Ref<engine::SceneObject>(TemplateRoot("templates/seed_carried.json"))));
  EXPECT_TRUE(blorin->seedCatched);
  engine_.RunFrames(3);
  EXPECT_FALSE(blorin->HasSeed()) << "the hands hold the hammer";

  Virus* virus = FirstVirus();
  ASSERT_NE(virus, nullptr);
  bool virusDied = false;
  PlayingSubstate::onVirusDeadEvent.Add(this, [&](Virus* v) { virusDied = v == virus; });
  blorin->OnCharacterBellow(virus);
  ASSERT_TRUE(RunSecondsUntil([&] { return virusDied; }, 5.0f));
  PlayingSubstate::onVirusDeadEvent.RemoveKey(this);

  engine::Ref<engine::SceneObject> propRef(prop);
  blorin->PowerUpDeactivateFinish();
  EXPECT_FALSE(blorin->HasPowerup());
  EXPECT_FALSE(blorin->animatorWrapper()->GetBool(HashBlorins::_hashPowerUpHammer));
  engine_.Step();
  EXPECT_FALSE(propRef);
  engine_.Step();
  EXPECT_TRUE(blorin->HasSeed()) << "the hands are free now";
}

// A seed waiting for the hammer to go when its carrier dies is never shown, and the routine
// reads the creature no more once an extra life has destroyed it.
TEST_F(PowerUpTest, ASeedWaitingOnADeadCarrierEndsCleanly) {
  Load("Virus_01");
  ASSERT_TRUE(RunUntilSpawned());
  engine::Ref<BlorinInGame> blorin(FirstSpawned());
  auto* hammer = AddHammer();
  auto* powerUp = dynamic_cast<ItemPowerup*>(hammer->GetComponentInChildren<ItemBase>(true));
  blorin->OnPowerUpHammer(powerUp);
  PlayingSubstate* playing = Playing();
  playing->StartRoutine(blorin->SeedActivation(engine::Ref<engine::SceneObject>(TemplateRoot("templates/seed_carried.json"))));
  // Told every frame: a creature still coming out of its tube does not die yet.
  ASSERT_TRUE(RunSecondsUntil(
      [&] {
        if (blorin && blorin->currentState() && !In<Dying>(blorin.get())) blorin->currentState()->die(DyingConfig{});
        return First("dead") != nullptr;
      },
      10.0f));
  EXPECT_FALSE(blorin->HasPowerup());
  EXPECT_FALSE(blorin->HasSeed());
  ASSERT_TRUE(playing->canAddExtraLife());
  const int deadBefore = playing->_numDeadBlorins;
  BlorinInGame* back = playing->AddExtraLife();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(playing->_numDeadBlorins, deadBefore - 1);
  EXPECT_EQ(First("resurrected")->who.get(), back);
  EXPECT_EQ(back->sceneObject()->transform()->parent(), Roster()->blorinsParents[0].get());
  EXPECT_FALSE(back->seedCatched);
  engine_.RunFrames(5);
  EXPECT_FALSE(blorin) << "the dead creature is gone";
  EXPECT_FALSE(back->HasSeed());
}

// Antivirus: caught, it makes every virus stunnable and blocks every other antivirus; a tap on a
// virus spends it, and the virus is stunned the next frame for the item's seconds.
TEST_F(PowerUpTest, TheAntivirusStunsTheTappedVirus) {
  Load("Virus_01");
  ASSERT_TRUE(RunUntilSpawned());
  Virus* virus = FirstVirus();
  ASSERT_NE(virus, nullptr);
  auto* first = AddSpawner<PowerUpAntivirusSpawner>("AntivirusSpawner", ItemType::Inventory, 5.0f);
  auto* second = AddSpawner<PowerUpAntivirusSpawner>("AntivirusSpawner2", ItemType::Inventory, 5.0f);
  for (auto* spawner : {first, second}) {
    auto* item = dynamic_cast<ItemPowerup*>(spawner->GetComponentInChildren<ItemBase>(true));
    item->powerUpType = PowerUpType::Antivirus;
    item->value = 3.0f;
  }
  int catched = 0;
  float consumed = 0.0f;
  PlayingSubstate::onAntivirusCatchedEvent.Add(this, [&] { ++catched; });
  PlayingSubstate::onAntivirusConsumedEvent.Add(this, [&](float seconds) { consumed = seconds; });
  engine_.Step();
  ASSERT_EQ(first->GetItemState(), ItemState::Spawned);
  PowerUpAntivirusSpawner::ConsumeItem(virus);
  EXPECT_FALSE(PowerUpAntivirusSpawner::virusToStun) << "nothing held yet";

  first->ItemCatch(FirstSpawned());
  EXPECT_EQ(catched, 1);
  EXPECT_TRUE(PowerUpAntivirusSpawner::activeInInventory);
  EXPECT_TRUE(virus->CanBeStunned());
  second->EnableSpawn();
  engine_.RunFrames(3);
  EXPECT_EQ(first->GetItemState(), ItemState::Catched);
  EXPECT_NE(second->GetItemState(), ItemState::Spawned) << "one antivirus at a time";

  PowerUpAntivirusSpawner::ConsumeItem(virus);
  EXPECT_FALSE(PowerUpAntivirusSpawner::activeInInventory);
  engine_.Step();
  EXPECT_TRUE(In<VirusStunned>(virus));
  EXPECT_FLOAT_EQ(consumed, 3.0f);
  EXPECT_FALSE(virus->CanBeStunned());
  EXPECT_EQ(first->GetItemState(), ItemState::Respawning);
  PlayingSubstate::onAntivirusCatchedEvent.RemoveKey(this);
  PlayingSubstate::onAntivirusConsumedEvent.RemoveKey(this);
}

// Extra speed adds up over catches; a consumed item comes back after its respawn time.
TEST_F(PowerUpTest, ExtraSpeedCatchesAddUp) {
  Load("Items_01");
  ASSERT_TRUE(RunUntilSpawned());
  BlorinInGame* blorin = FirstSpawned();
  auto* speed = AddSpawner<ItemSpawnerBase>("SpeedSpawner", ItemType::Consume, 1.0f);
  auto* item = dynamic_cast<ItemPowerup*>(speed->GetComponentInChildren<ItemBase>(true));
  item->powerUpType = PowerUpType::ExtraSpeed;
  item->value = 1.5f;
  engine_.Step();
  const float before = blorin->pathFinder()->_powerupSpeed;
  speed->ItemCatch(blorin);
  EXPECT_EQ(speed->GetItemState(), ItemState::Respawning);
  EXPECT_FALSE(item->sceneObject()->activeSelf());
  ASSERT_TRUE(RunSecondsUntil([&] { return speed->GetItemState() == ItemState::Spawned; }, 1.2f));
  speed->ItemCatch(blorin);
  EXPECT_FLOAT_EQ(blorin->pathFinder()->_powerupSpeed - before, 3.0f);
}

// The parasite rides on the head of the creature that takes it; the spawner holds it while that
// creature plays.
TEST_F(PowerUpTest, TheParasiteRidesOnItsCarriersHead) {
  Load("Items_01");
  ASSERT_TRUE(RunUntilSpawned());
  BlorinInGame* blorin = FirstSpawned();
  auto* spawner = AddSpawner<ItemSpawnerParasite, ItemParasite>("ParasiteSpawner", ItemType::Grab, 1.0f);
  engine_.Step();
  ASSERT_EQ(spawner->GetItemState(), ItemState::Spawned);
  spawner->GetItem()->OnTriggerEnter(blorin->sceneObject()->GetComponent<engine::Collider>());
  auto* parasite = blorin->GetComponentInChildren<VirusParasite>(true);
  ASSERT_NE(parasite, nullptr);
  EXPECT_EQ(parasite->transform()->parent()->sceneObject()->name(), "Bip001 Head");
  EXPECT_EQ(spawner->keeper.get(), blorin->sceneObject());
  engine_.RunFrames(2);
  EXPECT_EQ(spawner->GetItemState(), ItemState::Catched);
  spawner->EnableSpawn();
  engine_.Step();
  spawner->GetItem()->OnTriggerEnter(blorin->sceneObject()->GetComponent<engine::Collider>());
  EXPECT_EQ(blorin->GetComponentsInChildren<VirusParasite>(true).size(), 1u) << "one parasite a creature";
}

// The teleport route from the power-up to the target: five points, evenly along the straight line
// with flat curves, the last facing the target's way.
TEST_F(PowerUpTest, TheTeleportRouteIsLaidOnRequest) {
  Load("Items_02");
  engine_.Step();
  auto* generator = Named<PowerUpTeleportSplineGenerator>("TeleportRoute");
  ASSERT_NE(generator, nullptr);
  EXPECT_FALSE(generator->Execute);
  SplinePath* spline = generator->splinePath.get();
  ASSERT_EQ(spline->_pathPoints.size(), 5u);
  const engine::Vector3 from = generator->powerUpTransform->position();
  const engine::Vector3 to = generator->teleportTransform->position();
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    engine::Transform* point = spline->_pathPoints[size_t(i)].get();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->sceneObject()->name(), "SplinePoint" + std::to_string(i));
    const engine::Vector3 expected = from + (to - from) * (float(i) / 4.0f);
    EXPECT_NEAR(glm::distance(point->position(), expected), 0.0f, 1e-4f);
  }
  EXPECT_NEAR(glm::dot(spline->_pathPoints.back()->forward(), generator->teleportTransform->forward()), 1.0f, 1e-4f);
  EXPECT_GT(spline->length(), 6.0f);
}

// The pit level: a creature that takes the teleport is carried over the pit; one that finds it
// gone falls and dies, and the extra life that then shows brings a copy of it back, which comes
// out of the tube and is rescued in the end.
TEST_F(PowerUpTest, TheTeleportCarriesOverThePitAndExtraLivesReplaceTheFallen) {
  Load("Items_02");
  ASSERT_TRUE(RunSecondsUntil([this] { return First("caught TeleportSpawner") != nullptr; }, 40.0f));
  engine::Ref<BlorinInGame> traveller = First("caught TeleportSpawner")->who;
  ASSERT_TRUE(traveller);
  EXPECT_TRUE(In<EnteringTeleport>(traveller.get()));
  ASSERT_TRUE(RunSecondsUntil([&] { return traveller && traveller->transform()->position().x > 9.5f; }, 3.0f));
  EXPECT_GT(traveller->transform()->position().y, -0.5f) << "over the pit, not in it";

  ASSERT_TRUE(RunSecondsUntil([this] { return First("caught ExtraLifeSpawner") != nullptr; }, 40.0f));
  const Moment* dead = First("dead");
  ASSERT_NE(dead, nullptr);
  EXPECT_LT(dead->time, First("caught ExtraLifeSpawner")->time) << "offered only once a creature is dead";
  EXPECT_FALSE(dead->who) << "the fallen creature's object is gone";
  const Moment* back = First("resurrected");
  ASSERT_NE(back, nullptr);
  engine::Ref<BlorinInGame> copy = back->who;
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->transform()->parent(), Roster()->blorinsParents[0].get()) << "waits to come out";

  ASSERT_TRUE(RunUntilEnd(80.0f));
  EXPECT_EQ(CurrentSubstate(), "WinGameSubstate");
  PlayingSubstate* playing = Playing();
  EXPECT_EQ(playing->_numRescuedBlorins, playing->_numTotalBlorins);
  EXPECT_EQ(playing->_numDeadBlorins, 0) << "each death was made good";
  bool copyRescued = false;
  for (const Moment& m : moments)
    if (m.what == "rescued" && m.who.get() == copy.get()) copyRescued = true;
  EXPECT_TRUE(copyRescued);
}

}  // namespace
}  // namespace itemstest
