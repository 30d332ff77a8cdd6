#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/level/VirusLevel.h"
#include "creatures/Alert.h"
#include "creatures/Dying.h"
#include "creatures/Eating.h"
#include "creatures/GameFinished.h"
#include "creatures/Idling.h"
#include "creatures/Laughing.h"
#include "creatures/Stunned.h"
#include "creatures/PathFinder.h"
#include "creatures/Walking.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Renderer.h"
#include "genome/CharacterFX.h"
#include "level/EatBlorinDetector.h"
#include "level/ShootTrigger.h"
#include "level/Shooting.h"
#include "level/SnotProjectile.h"
#include "level/VirusExplode.h"
#include "level/VirusGameFinished.h"
#include "level/VirusLaugher.h"
#include "level/VirusMole.h"
#include "level/VirusMoleHole.h"
#include "level/VirusMoleHoles.h"
#include "level/VirusParasite.h"
#include "level/VirusSnot.h"
#include "creatures/AppearingPipeMole.h"
#include "creatures/CharacterCountingTrigger.h"
#include "creatures/EnteringTubeMole.h"
#include "creatures/IdlingMole.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "level/VirusStunned.h"

namespace virustest {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

class VirusCharacter : public VirusLevelTest {
 protected:
  // The state names the virus went through, in order, from now on.
  void TraceStates(Virus* virus) {
    virus->states()->onStateChangedEvent.Add(this, [this](CharacterState*, CharacterState* to) {
      visited.push_back(to ? to->GetType().shortName : std::string("none"));
    });
  }
  // Game time until the predicate holds; -1 when it never does within maxSeconds.
  template <class Pred>
  float TimeUntil(Pred pred, float maxSeconds) {
    const float start = engine::Time::time();
    return RunSecondsUntil(pred, maxSeconds) ? engine::Time::time() - start : -1.0f;
  }
  static float StunLeft(Virus* virus) {
    auto* stun = dynamic_cast<Stunned*>(virus->states()->stunned.get());
    return stun ? stun->timeStunned : -1.0f;
  }

  std::vector<std::string> visited;
};

TEST_F(VirusCharacter, ASpawnedVirusIdlesOnItsLayerInItsOwnTrafficListUntilThePlayStarts) {
  Load("Virus_01");
  Virus* virus = FirstVirus();
  ASSERT_NE(virus, nullptr);
  EXPECT_EQ(Viruses()->GetNumViruses(), 1);
  EXPECT_EQ(All("virus spawned").size(), 1u);
  EXPECT_TRUE(In<Idling>(virus)) << StateOf(virus);
  EXPECT_EQ(virus->sceneObject()->layer(), engine::LayerMask::NameToLayer("Virus"));
  EXPECT_EQ(Mapper()->virusMaps.size(), 1u);
  EXPECT_TRUE(Mapper()->blorinMaps.empty());
  ASSERT_TRUE(RunSecondsUntil([&] { return CurrentSubstate() == "PlayingSubstate"; }, 10.0f));
  EXPECT_TRUE(In<Walking>(virus)) << StateOf(virus);
  // Creatures come into the traffic map beside the virus, never into its list.
  ASSERT_TRUE(RunSecondsUntil([&] { return !Mapper()->blorinMaps.empty(); }, 5.0f));
  EXPECT_EQ(Mapper()->virusMaps.size(), 1u);
}

TEST_F(VirusCharacter, AStunWhileStunnedLastsLongerAndTheVirusIsAGhostMeanwhile) {
  Load("Virus_01");
  Virus* virus = FirstVirus();
  ASSERT_NE(virus, nullptr);
  const float start = engine::Time::time();
  virus->StartStunned(5.0f);
  ASSERT_TRUE(In<VirusStunned>(virus)) << StateOf(virus);
  EXPECT_FLOAT_EQ(StunLeft(virus), 5.0f);
  EXPECT_EQ(virus->sceneObject()->layer(), engine::LayerMask::NameToLayer("VirusGhost"));
  EXPECT_FALSE(virus->eatBlorinDetector->sceneObject()->activeSelf());
  RunSecondsUntil([] { return false; }, 3.0f);
  EXPECT_NEAR(StunLeft(virus), 2.0f, 2 * kFrame);
  virus->StartStunned(4.0f);
  EXPECT_NEAR(StunLeft(virus), 6.0f, 2 * kFrame);
  ASSERT_TRUE(RunSecondsUntil([&] { return !In<VirusStunned>(virus); }, 12.0f));
  // Nine seconds of stun, then the animation's way out of its stun machine.
  const float stunned = engine::Time::time() - start;
  EXPECT_GE(stunned, 9.0f);
  EXPECT_LE(stunned, 10.0f);
  EXPECT_EQ(virus->sceneObject()->layer(), engine::LayerMask::NameToLayer("Virus"));
  EXPECT_TRUE(virus->eatBlorinDetector->sceneObject()->activeSelf());
  // A stun once the last one is over starts anew, with its own length.
  virus->StartStunned(2.0f);
  EXPECT_FLOAT_EQ(StunLeft(virus), 2.0f);
}

TEST_F(VirusCharacter, AnOuchStunsAVirusForTheOuchingStunDurationAndNeverHurtsIt) {
  Load("Virus_01");
  Virus* virus = FirstVirus();
  ASSERT_NE(virus, nullptr);
  virus->currentState()->ouch();
  EXPECT_TRUE(In<VirusStunned>(virus)) << StateOf(virus);
  EXPECT_FLOAT_EQ(StunLeft(virus), 6.2f);
}

TEST_F(VirusCharacter, LaughsAskedForCloseTogetherAddUp) {
  Load("Virus_01");
  Virus* virus = FirstVirus();
  ASSERT_NE(virus, nullptr);
  const float start = engine::Time::time();
  virus->Laugh(1.5f);
  ASSERT_TRUE(In<Laughing>(virus)) << StateOf(virus);
  RunSecondsUntil([] { return false; }, 0.5f);
  virus->Laugh(1.5f);
  // A laughing virus walks nowhere.
  virus->currentState()->walk();
  ASSERT_TRUE(In<Laughing>(virus));
  ASSERT_TRUE(RunSecondsUntil([&] { return !In<Laughing>(virus); }, 5.0f));
  EXPECT_NEAR(engine::Time::time() - start, 3.0f, 2 * kFrame);
  EXPECT_TRUE(In<Walking>(virus)) << StateOf(virus);
  EXPECT_TRUE(virus->pathFinder()->isActiveAndEnabled());
}

// A creature landing on a virus stuns it, as an ouch does; landing on a stunned virus does nothing.
TEST_F(VirusCharacter, ACreatureLandingOnAVirusStunsItButNotAgainWhileItIsStunned) {
  Load("Virus_01");
  Virus* virus = FirstVirus();
  ASSERT_NE(virus, nullptr);
  BlorinInGame* blorin = nullptr;
  ASSERT_TRUE(RunSecondsUntil(
      [&] {
        for (engine::SceneObject* o : Roster()->GetAllBlorinsInState(BlorinInGameState::Spawned))
          if (auto* b = o->GetComponent<BlorinInGame>(); b && In<Walking>(b)) blorin = b;
        return blorin != nullptr;
      },
      15.0f));
  ASSERT_TRUE(In<Walking>(virus)) << StateOf(virus);
  blorin->OnCharacterBellow(virus);
  ASSERT_TRUE(In<VirusStunned>(virus)) << StateOf(virus);
  EXPECT_FLOAT_EQ(StunLeft(virus), 6.2f);
  EXPECT_EQ(StateOf(blorin), "Jumping");
  RunSecondsUntil([] { return false; }, 1.0f);
  const float left = StunLeft(virus);
  const std::string creatureState = StateOf(blorin);
  blorin->OnCharacterBellow(virus);
  EXPECT_FLOAT_EQ(StunLeft(virus), left);
  EXPECT_EQ(StateOf(blorin), creatureState);
}

// Before play starts nothing counts a virus's death, but it dies the same way: a hammer hit, the
// explosion 0.3 s later, then its object switched off.
TEST_F(VirusCharacter, AHammerHitExplodesTheVirusAndItDiesWithoutCountingBeforePlay) {
  Load("Virus_01");
  Virus* virus = FirstVirus();
  ASSERT_NE(virus, nullptr);
  engine::LogCapture log;
  virus->DieByHammer(nullptr);
  ASSERT_TRUE(In<Dying>(virus)) << StateOf(virus);
  auto* explode = virus->GetComponent<VirusExplode>();
  ASSERT_NE(explode, nullptr);
  EXPECT_TRUE(explode->bCanExplode);
  engine::SceneObject* model = explode->meshes.front().get();
  const float exploded = TimeUntil([&] { return !model->activeSelf(); }, 2.0f);
  EXPECT_NEAR(exploded, 0.3f, 2 * kFrame);
  EXPECT_FALSE(explode->bCanExplode);
  EXPECT_TRUE(Launched("Hammer_hit"));
  EXPECT_TRUE(Launched("Virus_explode"));
  // A second hit on a dying virus changes nothing.
  virus->DieByHammer(nullptr);
  EXPECT_FALSE(explode->bCanExplode);
  ASSERT_TRUE(RunSecondsUntil([&] { return !virus->sceneObject()->activeSelf(); }, 3.0f));
  EXPECT_EQ(Viruses()->GetNumViruses(), 1);
  EXPECT_EQ(Viruses()->GetNumVirusesAlive(), 0);
  EXPECT_TRUE(All("virus killed").empty());
  EXPECT_EQ(GameSession::Get()->numKilledViruses, 0);
}

TEST_F(VirusCharacter, ALickerEatsACreatureThenLaughsAtItsDeathAndWalksOn) {
  Load("Virus_01");
  Virus* virus = FirstVirus();
  ASSERT_NE(virus, nullptr);
  TraceStates(virus);
  ASSERT_TRUE(RunSecondsUntil([&] { return !All("dead").empty(); }, 30.0f));
  const auto eaten = All("eaten");
  ASSERT_EQ(eaten.size(), 1u);
  EXPECT_EQ(eaten.front().who.get(), All("dead").front().who.get());
  ASSERT_TRUE(RunSecondsUntil([&] { return In<Walking>(virus) && visited.size() > 2; }, 5.0f));
  auto at = [this](const std::string& name) { return std::find(visited.begin(), visited.end(), name); };
  ASSERT_NE(at("Eating"), visited.end());
  ASSERT_NE(at("Laughing"), visited.end());
  EXPECT_LT(at("Eating"), at("Laughing"));
  EXPECT_EQ(visited.back(), "Walking");
}

TEST_F(VirusCharacter, AtALossTheVirusesWinAndOneOfThemIsTheCameraSubject) {
  Load("Virus_01");
  Virus* virus = FirstVirus();
  ASSERT_NE(virus, nullptr);
  ASSERT_TRUE(RunSecondsUntil([&] { return CurrentSubstate() == "LoseGameSubstate"; }, 60.0f));
  ASSERT_TRUE(RunSecondsUntil([&] { return In<VirusGameFinished>(virus); }, 5.0f)) << StateOf(virus);
  EXPECT_TRUE(dynamic_cast<GameFinished*>(virus->states()->currentState.get())->win);
  EXPECT_FALSE(virus->CanBeStunned());
}

TEST_F(VirusCharacter, ADeadVirusLeavesTheTrafficMapAndItsSpawnerBringsTheNextAfterTheRespawnTime) {
  Load("Virus_02");
  ASSERT_TRUE(RunSecondsUntil([&] { return !All("virus killed").empty(); }, 20.0f));
  const float killed = All("virus killed").front().time;
  EXPECT_TRUE(Mapper()->virusMaps.empty());
  EXPECT_EQ(GameSession::Get()->numKilledViruses, 1);
  EXPECT_EQ(GameSession::Get()->score.killedViruses, 100);
  EXPECT_EQ(Spawner()->GetSpawnerState(), VirusSpawner::VirusSpawnerState::Respawning);
  ASSERT_TRUE(RunSecondsUntil([&] { return All("virus spawned").size() == 2; }, 10.0f));
  const float respawned = All("virus spawned").back().time - killed;
  EXPECT_GE(respawned, 5.0f);
  // Respawning turns Enabled in the frame after the count reaches the time, and the spawn follows in
  // the next; the count adds up frame times in float.
  EXPECT_LE(respawned, 5.0f + 3 * kFrame + 1e-3f);
  EXPECT_EQ(Mapper()->virusMaps.size(), 1u);
  EXPECT_EQ(Viruses()->GetNumViruses(), 2);
  EXPECT_EQ(Viruses()->GetNumVirusesAlive(), 1);
}

// The spawner's respawn shows the virus: its renderers and its shadow come on even where the
// template has them off; the scene's own first spawn shows the template as it is.
TEST_F(VirusCharacter, ARespawnedVirusAppearsWithItsShadow) {
  Load("Virus_02");
  ASSERT_TRUE(RunSecondsUntil([&] { return !All("virus killed").empty(); }, 20.0f));
  engine::SceneObject* original = Viruses()->virusTemplates.at(static_cast<size_t>(Spawner()->GetVirusType())).get();
  ASSERT_NE(original, nullptr);
  auto* templateFX = original->GetComponentInChildren<Tolvan::Blorins::CharacterFX>(true);
  ASSERT_NE(templateFX, nullptr);
  ASSERT_NE(templateFX->shadow.get(), nullptr);
  const std::vector<engine::Renderer*> renderers = original->GetComponentsInChildren<engine::Renderer>(true);
  const bool shadowWasOn = templateFX->shadow->activeSelf();
  std::vector<bool> enabledBefore;
  for (engine::Renderer* renderer : renderers) enabledBefore.push_back(renderer->enabled());
  templateFX->shadow->SetActive(false);
  for (engine::Renderer* renderer : renderers) renderer->SetEnabled(false);
  const bool respawnedInTime = RunSecondsUntil([&] { return All("virus spawned").size() == 2; }, 10.0f);
  // The template may be shared with later loads.
  templateFX->shadow->SetActive(shadowWasOn);
  for (size_t i = 0; i < renderers.size(); ++i) renderers[i]->SetEnabled(enabledBefore[i]);
  ASSERT_TRUE(respawnedInTime);
  Virus* respawned = Spawner()->GetSpawnedVirus();
  ASSERT_NE(respawned, nullptr);
  Tolvan::Blorins::CharacterFX* fx = respawned->characterFX();
  ASSERT_NE(fx, nullptr);
  EXPECT_TRUE(fx->shadow->activeSelf());
  auto* body = fx->bodyRenderer.get();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->enabled());
}

// A counting area counts viruses like creatures, and a virus's death takes it out of the count.
TEST_F(VirusCharacter, ACountingAreaCountsAVirusAndDropsItWhenItDies) {
  Load("Virus_02");
  Virus* virus = FirstVirus();
  ASSERT_NE(virus, nullptr);
  engine::SceneObject* area = engine::SceneObject::Create("Area", engine::SceneManager::GetActiveScene());
  area->transform()->SetPosition({9.5f, 0.5f, 0.0f});
  area->SetLayer(2);
  auto* box = area->AddComponent<engine::BoxCollider>();
  box->SetIsTrigger(true);
  box->SetSize({3.0f, 1.0f, 1.6f});
  auto* counter = area->AddComponent<CharacterCountingTrigger>();
  std::vector<Character*> left;
  counter->onCharacterExitEvent.Add(this, [&left](Character* c) { left.push_back(c); });
  ASSERT_TRUE(RunSecondsUntil([&] { return counter->GetCharactersCount() == 1; }, 2.0f));
  EXPECT_EQ(counter->GetCharactersList().front().get(), virus);
  ASSERT_TRUE(RunSecondsUntil([&] { return !All("virus killed").empty(); }, 20.0f));
  EXPECT_EQ(counter->GetCharactersCount(), 0);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left.front(), virus);
}

// When the player wins, a virus still in play plays its lose animation, explodes and is removed.
TEST_F(VirusCharacter, AtAWinTheVirusInPlayLosesExplodesAndIsRemoved) {
  Load("Virus_02");
  ASSERT_TRUE(RunSecondsUntil([&] { return CurrentSubstate() == "WinGameSubstate"; }, 60.0f));
  Virus* last = Spawner()->GetSpawnedVirus();
  ASSERT_NE(last, nullptr);
  engine::Ref<Virus> ref(last);
  ASSERT_TRUE(RunSecondsUntil([&] { return !ref || In<VirusGameFinished>(ref.get()); }, 5.0f));
  if (ref) {
    EXPECT_FALSE(dynamic_cast<GameFinished*>(ref->states()->currentState.get())->win);
  }
  EXPECT_TRUE(RunSecondsUntil([&] { return !ref; }, 5.0f));
}

TEST_F(VirusCharacter, TheSnotVirusIsAlertThenSpitsThreeTenthsOfASecondAfterTheOrder) {
  Load("Virus_03");
  Virus* virus = FirstVirus();
  ASSERT_NE(virus, nullptr);
  const engine::Vector3 place = virus->transform()->position();
  TraceStates(virus);
  auto* shooting = dynamic_cast<Shooting*>(virus->virusStates()->eating.get());
  ASSERT_NE(shooting, nullptr);
  ASSERT_TRUE(RunSecondsUntil([&] { return In<Shooting>(virus); }, 30.0f));
  const float ordered = shooting->startTime;
  auto flying = [] {
    for (SnotProjectile* p : engine::SceneManager::GetActiveScene()->FindComponents<SnotProjectile>(false))
      if (!p->IsEnding()) return p;
    return static_cast<SnotProjectile*>(nullptr);
  };
  ASSERT_TRUE(RunSecondsUntil([&] { return flying() != nullptr; }, 1.0f));
  EXPECT_NEAR(engine::Time::time() - ordered, 0.3f, kFrame + 1e-4f);
  engine::Ref<SnotProjectile> projectile(flying());
  ASSERT_TRUE(RunSecondsUntil([&] { return projectile->IsEnding(); }, 2.0f));
  // Back in the pool half a second after the hit, which killed the creature.
  const float back = TimeUntil([&] { return !projectile->sceneObject()->activeSelf(); }, 2.0f);
  EXPECT_NEAR(back, 0.5f, 2 * kFrame);
  ASSERT_TRUE(RunSecondsUntil([&] { return !All("dead").empty(); }, 2.0f));
  EXPECT_TRUE(All("eaten").empty());
  ASSERT_NE(std::find(visited.begin(), visited.end(), "Alert"), visited.end());
  EXPECT_LT(std::find(visited.begin(), visited.end(), "Alert"), std::find(visited.begin(), visited.end(), "Shooting"));
  // A creature's death makes it laugh; the next creature alerts it out of the laugh. It never walks:
  // asked to, it idles.
  RunSecondsUntil([] { return false; }, 5.0f);
  EXPECT_NE(std::find(visited.begin(), visited.end(), "Laughing"), visited.end());
  EXPECT_EQ(std::find(visited.begin(), visited.end(), "Walking"), visited.end());
  virus->states()->doWalk();
  EXPECT_EQ(StateOf(virus), "VirusSnotIdling");
  virus->currentState()->walk();
  EXPECT_EQ(StateOf(virus), "VirusSnotIdling");
  EXPECT_NEAR(engine::Magnitude(virus->transform()->position() - place), 0.0f, 0.05f);
}

// The target of a shot leaves the scene before the spit: the projectile flies its range, goes back
// to the pool and the virus aims at the next creature.
TEST_F(VirusCharacter, ASpitWhoseTargetIsGoneFliesItsRangeAndTheVirusAimsOn) {
  Load("Virus_03");
  Virus* virus = FirstVirus();
  ASSERT_NE(virus, nullptr);
  auto* shooting = dynamic_cast<Shooting*>(virus->virusStates()->eating.get());
  ASSERT_NE(shooting, nullptr);
  ASSERT_TRUE(RunSecondsUntil([&] { return In<Shooting>(virus) && shooting->_blorinEaten; }, 30.0f));
  engine::Object::DestroyImmediate(shooting->_blorinEaten->sceneObject());
  engine::Ref<SnotProjectile> projectile;
  ASSERT_TRUE(RunSecondsUntil(
      [&] {
        for (SnotProjectile* p : engine::SceneManager::GetActiveScene()->FindComponents<SnotProjectile>(false))
          projectile = p;
        return bool(projectile);
      },
      1.0f));
  EXPECT_TRUE(RunSecondsUntil([&] { return !projectile->sceneObject()->activeSelf(); }, 3.0f));
  const size_t deaths = All("dead").size();
  EXPECT_TRUE(RunSecondsUntil([&] { return All("dead").size() > deaths; }, 10.0f));
}

// Down the lane the creatures walk along the line of fire, where the aim orders no shot. The volume
// over the lane learns its virus from the body standing in it, and every creature that walks in is
// shot: the order leaves the spit time untouched, so the projectile leaves in the order's first frame.
TEST_F(VirusCharacter, TheShootVolumeOverTheLaneHasEveryCreatureWalkingInShot) {
  Load("Virus_05");
  auto* virus = dynamic_cast<VirusSnot*>(FirstVirus());
  ASSERT_NE(virus, nullptr);
  auto triggers = engine::SceneManager::GetActiveScene()->FindComponents<ShootTrigger>(true);
  ASSERT_EQ(triggers.size(), 1u);
  engine::Ref<ShootTrigger> trigger(triggers.front());
  EXPECT_EQ(trigger->virusSnot.get(), virus);
  const engine::Bounds volume = trigger->sceneObject()->GetComponent<engine::BoxCollider>()->bounds();
  auto* shooting = dynamic_cast<Shooting*>(virus->virusStates()->eating.get());
  ASSERT_NE(shooting, nullptr);
  TraceStates(virus);
  auto flying = [] {
    for (SnotProjectile* p : engine::SceneManager::GetActiveScene()->FindComponents<SnotProjectile>(false))
      if (!p->IsEnding()) return p;
    return static_cast<SnotProjectile*>(nullptr);
  };
  for (int shot = 0; shot < 2; ++shot) {
    ASSERT_TRUE(RunSecondsUntil([&] { return In<Shooting>(virus); }, 30.0f)) << "shot " << shot;
    engine::Ref<BlorinInGame> target(shooting->_blorinEaten.get());
    ASSERT_TRUE(target);
    EXPECT_TRUE(volume.Intersects(target->sceneObject()->GetComponent<engine::Collider>()->bounds()));
    EXPECT_EQ(shooting->startTime, 0.0f);
    const float order = engine::Time::time();
    ASSERT_TRUE(RunSecondsUntil([&] { return flying() != nullptr; }, 1.0f));
    EXPECT_LE(engine::Time::time() - order, kFrame + 1e-4f);
    const size_t deaths = All("dead").size();
    ASSERT_TRUE(RunSecondsUntil([&] { return All("dead").size() > deaths; }, 2.0f));
    EXPECT_EQ(All("dead").back().who.get(), target.get());
    ASSERT_TRUE(RunSecondsUntil([&] { return !In<Shooting>(virus); }, 5.0f));
  }
  EXPECT_TRUE(All("eaten").empty());
  EXPECT_EQ(std::find(visited.begin(), visited.end(), "Alert"), visited.end());
  EXPECT_EQ(std::find(visited.begin(), visited.end(), "Walking"), visited.end());
}

static bool CounterOn(VirusMoleHole* hole) { return hole->characterCounter()->sceneObject()->activeSelf(); }

TEST_F(VirusCharacter, AMoleHidesWhileACreatureIsInItsHolesAndComesUpWhereOneEnteredLast) {
  Load("Virus_04");
  auto* mole = dynamic_cast<VirusMole*>(FirstVirus());
  ASSERT_NE(mole, nullptr);
  VirusMoleHoles* holes = mole->virusMoleHoles.get();
  ASSERT_NE(holes, nullptr);
  ASSERT_EQ(holes->GetLastAllHoles().size(), 2u);
  VirusMoleHole* holeA = holes->GetLastAllHoles()[0].get();
  VirusMoleHole* holeB = holes->GetLastAllHoles()[1].get();
  // It starts in the hole nearest to its spawn point, which does not count creatures.
  EXPECT_EQ(mole->currentHole.get(), holeB);
  EXPECT_TRUE(CounterOn(holeA));
  EXPECT_FALSE(CounterOn(holeB));
  ASSERT_TRUE(RunSecondsUntil([&] { return In<EnteringTubeMole>(mole); }, 20.0f)) << StateOf(mole);
  EXPECT_EQ(holes->GetLastEnteredHole(), holeA);
  EXPECT_TRUE(CounterOn(holeA));
  EXPECT_TRUE(CounterOn(holeB));
  EXPECT_FALSE(mole->IsStunEnabled());
  EXPECT_FALSE(mole->eatBlorinDetector->sceneObject()->activeSelf());
  // The creature walks on out of hole A; with the holes clear the mole comes up there, facing the way
  // the creature came in.
  ASSERT_TRUE(RunSecondsUntil([&] { return In<AppearingPipeMole>(mole); }, 25.0f)) << StateOf(mole);
  EXPECT_EQ(mole->currentHole.get(), holeA);
  EXPECT_NEAR(engine::Magnitude(mole->transform()->position() - holeA->transform()->position()), 0.0f, 1e-3f);
  EXPECT_NEAR(engine::Dot(mole->transform()->forward(), engine::Vector3(-1, 0, 0)), 1.0f, 1e-3f);
  EXPECT_FALSE(CounterOn(holeA));
  EXPECT_TRUE(CounterOn(holeB));
  EXPECT_FALSE(mole->eatBlorinDetector->sceneObject()->activeSelf());
  const float back = TimeUntil([&] { return In<IdlingMole>(mole); }, 3.0f);
  EXPECT_NEAR(back, 1.0f, 2 * kFrame);
  EXPECT_TRUE(mole->eatBlorinDetector->sceneObject()->activeSelf());
  EXPECT_TRUE(mole->IsStunEnabled());
}

TEST_F(VirusCharacter, AMoleComesOutOnlyOnceItsHidingTimesHavePassed) {
  Load("Virus_04");
  auto* mole = dynamic_cast<VirusMole*>(FirstVirus());
  ASSERT_NE(mole, nullptr);
  // An ouch on an idle mole hides it instead of hurting it; a hiding mole ignores one.
  mole->currentState()->ouch();
  ASSERT_TRUE(In<EnteringTubeMole>(mole)) << StateOf(mole);
  mole->currentState()->ouch();
  EXPECT_TRUE(In<EnteringTubeMole>(mole));
  RunSecondsUntil([] { return false; }, 0.2f);
  mole->currentState()->exitPipe();
  EXPECT_TRUE(In<EnteringTubeMole>(mole));
  // Asked early, it comes up in the first frame after its one second in the hole.
  const float out = TimeUntil([&] { return In<AppearingPipeMole>(mole); }, 3.0f);
  EXPECT_NEAR(0.2f + out, 1.0f, 2 * kFrame);
  ASSERT_TRUE(RunSecondsUntil([&] { return In<IdlingMole>(mole); }, 2.0f));
  // A stun hides the mole as well; asked after its times it comes up at once.
  mole->StartStunned(5.0f);
  ASSERT_TRUE(In<EnteringTubeMole>(mole)) << StateOf(mole);
  RunSecondsUntil([] { return false; }, 1.5f);
  mole->currentState()->exitPipe();
  EXPECT_TRUE(In<AppearingPipeMole>(mole)) << StateOf(mole);
}

// A parasite's kill volume on the corridor at x, as the parasite item would carry it.
void AddParasite(float x) {
  engine::SceneObject* parasite = engine::SceneObject::Create("Parasite", engine::SceneManager::GetActiveScene());
  parasite->transform()->SetPosition({x, 0.0f, 0.0f});
  engine::SceneObject* volume = engine::SceneObject::Create("KillVolume", parasite->transform());
  volume->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
  volume->SetLayer(2);
  auto* box = volume->AddComponent<engine::BoxCollider>();
  box->SetIsTrigger(true);
  box->SetSize({1.0f, 1.0f, 1.6f});
  volume->AddComponent<CharacterCountingTrigger>();
  parasite->AddComponent<VirusParasite>();
}

TEST_F(VirusCharacter, AParasiteExplodesTheCreaturesEnteringItsVolume) {
  Load("Virus_04");
  AddParasite(3.0f);
  engine::LogCapture log;
  ASSERT_TRUE(RunSecondsUntil([&] { return !All("dead").empty(); }, 20.0f));
  EXPECT_TRUE(All("eaten").empty());
  EXPECT_TRUE(Launched("Virus_explode"));
  EXPECT_LT(All("dead").front().who->transform()->position().x, 3.6f);
}

// A creature coming out of the start pipe inside the volume cannot die yet: no burst is shown.
TEST_F(VirusCharacter, AParasiteMakesNoBurstForACreatureItCannotKill) {
  Load("Virus_04");
  AddParasite(0.0f);
  Character* first = nullptr;
  bool burst = false;
  ASSERT_TRUE(RunSecondsUntil([&] {
    burst = burst || Launched("Virus_explode");
    engine::SceneObject* out = Roster()->GetBlorinInState(BlorinInGameState::Spawned);
    first = out ? out->GetComponent<Character>() : nullptr;
    return In<Walking>(first);
  }, 20.0f));
  EXPECT_TRUE(All("dead").empty());
  EXPECT_FALSE(burst);
}

TEST_F(VirusCharacter, AParasiteSparesTheVirusesWalkingThroughItsVolume) {
  Load("Virus_01");
  Virus* virus = FirstVirus();
  ASSERT_NE(virus, nullptr);
  AddParasite(10.0f);
  ASSERT_TRUE(RunSecondsUntil([&] { return virus->transform()->position().x < 9.0f; }, 20.0f));
  EXPECT_TRUE(virus->sceneObject()->activeSelf());
  EXPECT_TRUE(In<Walking>(virus)) << StateOf(virus);
}

// The debug keys: J stuns the scene's first virus for five seconds from each spawner, P makes the
// virus under a laugher laugh.
TEST_F(VirusCharacter, TheDebugKeysStunAndMakeLaugh) {
  auto script = std::make_shared<engine::ScriptedInput>();
  engine::InputState::Current().SetSource(script);
  Load("Virus_01");
  ASSERT_TRUE(RunSecondsUntil([&] { return CurrentSubstate() == "PlayingSubstate"; }, 10.0f));
  Virus* virus = FirstVirus();
  ASSERT_NE(virus, nullptr);
  auto press = [&](int key) {
    const long frame = engine::Time::frameCount() + 1;
    script->At(frame, [key](engine::InputState& s) { s.KeyDown(key); });
    script->At(frame + 1, [key](engine::InputState& s) { s.KeyUp(key); });
    engine_.RunFrames(2);
  };
  press(engine::KeyCode::J);
  EXPECT_TRUE(In<Stunned>(virus)) << StateOf(virus);
  EXPECT_NEAR(StunLeft(virus), 5.0f, 0.2f);
  ASSERT_TRUE(RunSecondsUntil([&] { return !In<Stunned>(virus); }, 8.0f));

  auto* laugher = virus->sceneObject()->AddComponent<VirusLaugher>();
  engine_.Step();
  EXPECT_EQ(laugher->virus.get(), virus);
  EXPECT_FALSE(In<Laughing>(virus));
  press(engine::KeyCode::P);
  EXPECT_TRUE(In<Laughing>(virus)) << StateOf(virus);
}

// The first virus level carries the laugh key on its spawner, which finds the virus it spawned.
TEST_F(VirusCharacter, TheFirstVirusLevelsLaugherMakesItsVirusLaughOnTheKey) {
  auto script = std::make_shared<engine::ScriptedInput>();
  engine::InputState::Current().SetSource(script);
  Load("Virus_01");
  ASSERT_TRUE(RunSecondsUntil([&] { return CurrentSubstate() == "PlayingSubstate"; }, 10.0f));
  auto laughers = engine::SceneManager::GetActiveScene()->FindComponents<VirusLaugher>(true);
  ASSERT_EQ(laughers.size(), 1u);
  Virus* virus = Spawner()->GetSpawnedVirus();
  ASSERT_NE(virus, nullptr);
  EXPECT_EQ(laughers.front()->virus.get(), virus);
  EXPECT_FALSE(In<Laughing>(virus));
  const long frame = engine::Time::frameCount() + 1;
  script->At(frame, [](engine::InputState& s) { s.KeyDown(engine::KeyCode::P); });
  script->At(frame + 1, [](engine::InputState& s) { s.KeyUp(engine::KeyCode::P); });
  engine_.RunFrames(2);
  EXPECT_TRUE(In<Laughing>(virus)) << StateOf(virus);
}

}  // namespace
}  // namespace virustest
