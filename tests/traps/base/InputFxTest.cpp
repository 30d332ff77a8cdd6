#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/traps/TrapFxRig.h"
#include "engine/core/Debug.h"
#include "engine/render/Renderer.h"
#include "framework/services/EffectTracker.h"
#include "traps/base/TrapPlatform.h"

namespace trapfx {
namespace {

using Tint = Trap::TrapInputFx::TintMode;

// Counts the colouring notifications.
class NotedTrap : public Trap {
  ENGINE_TYPE(NotedTrap, Trap)
 public:
  void OnMaterialSet() override { ++materialSets; }
  int materialSets = 0;
};

class InputFxTest : public TrapFxRig {
 protected:
  // Effect 0 at two anchors with the hum, effect 1 at one anchor with the click.
  Trap* TwoEffectTrap(int32_t controlId = 0) {
    return MakeTrap<Trap>("Trap", controlId, WidgetType::Tap, [this](Trap* t) {
      return std::vector<Trap::TrapInputFx>{Fx(t, 0, 2, hum), Fx(t, 1, 1, click)};
    });
  }
  static size_t Launched(const Trap* trap, int idx) { return trap->launchedInputFx()[size_t(idx)].size(); }
};

TEST_F(InputFxTest, CreationGivesOneEmptyListPerLauncher) {
  Trap* trap = TwoEffectTrap();
  ASSERT_EQ(trap->launchedInputFx().size(), 2u);
  EXPECT_FALSE(trap->IsInputFxLaunched(0));
  EXPECT_FALSE(trap->IsInputFxLaunched(1));
}

TEST_F(InputFxTest, LoopingLaunchTwicePlaysTheSoundOnceAndOneKillEndsEverything) {
  Trap* trap = TwoEffectTrap();
  trap->LaunchInputEffect(0, true);
  trap->LaunchInputEffect(0, true);
  EXPECT_EQ(Launched(trap, 0), 4u);
  EXPECT_EQ(Running("FxA"), 4);
  EXPECT_EQ(Sources(hum), 1);
  EXPECT_TRUE(trap->IsInputFxLaunched(0));

  trap->KillInputEffect(0);
  EXPECT_FALSE(trap->IsInputFxLaunched(0));
  EXPECT_FALSE(Playing(hum));
  // The particles stop at once and the instances end once their particles have died.
  for (engine::SceneObject* launched : effects->launchedEffects())
    for (auto* ps : launched->GetComponentsInChildren<engine::ParticleSystem>()) EXPECT_FALSE(ps->isEmitting());
  engine.RunFrames(30);
  EXPECT_EQ(Running("FxA"), 0);
}

TEST_F(InputFxTest, OneShotSoundPlaysOnEveryLaunch) {
  Trap* trap = TwoEffectTrap();
  trap->LaunchInputEffect(1, false);
  trap->LaunchInputEffect(1, false);
  EXPECT_EQ(Sources(click), 2);
  EXPECT_EQ(Launched(trap, 1), 2u);
}

TEST_F(InputFxTest, SilencedTrapLaunchesParticlesWithoutSound) {
  Trap* trap = TwoEffectTrap();
  trap->SetLaunchSfx(false);
  trap->LaunchInputEffect(0, true);
  trap->LaunchInputEffect(1, false);
  EXPECT_EQ(Running("FxA"), 2);
  EXPECT_EQ(Running("FxB"), 1);
  EXPECT_EQ(audio->sfxPlayed(), 0);
}

TEST_F(InputFxTest, InstancesWithoutTrackerMoveUnderTheLevelsEffectParent) {
  Trap* trap = TwoEffectTrap();
  templates[1]->AddComponent<EffectTracker>();
  trap->LaunchInputEffect(0, false);
  trap->LaunchInputEffect(1, false);
  for (const auto& instance : trap->launchedInputFx()[0]) EXPECT_EQ(instance->transform()->parent(), instances);
  for (const auto& instance : trap->launchedInputFx()[1]) EXPECT_NE(instance->transform()->parent(), instances);
}

TEST_F(InputFxTest, TintModesColourTheLaunchedParticles) {
  struct Case {
    Tint tint;
    int32_t controlId;
    // Expected renderer material of every particle system; null: the template's (none).
    int effectMaterial;
    // Expected start colour: the "_Color" of this trap material entry; -1: white, untouched.
    int startColorEntry;
  };
  const Case cases[] = {
      {Tint::ParticleSystemMaterial, 2, 3, -1},
      // The control id itself, not the player entry id + 1.
      {Tint::ParticleSystemStartColor, 2, -1, 2},
      {Tint::ParticleSystemStartColor, 0, -1, 0},
      // No material entry for the id: the effect keeps its own colour.
      {Tint::ParticleSystemStartColor, 7, -1, -1},
      {Tint::NoTint, 2, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.tint) * 100 + c.controlId);
    LoadEffects();
    Trap* trap = MakeTrap<Trap>("Tinted", c.controlId, WidgetType::Tap,
                                [&](Trap* t) { return std::vector<Trap::TrapInputFx>{Fx(t, 2, 1, nullptr, c.tint)}; });
    // Colouring as player 2 gives the trap effect material entry 3.
    trap->SetColors(2);
    engine::LogCapture log;
    trap->LaunchInputEffect(0, false);
    trap->LaunchInputEffect(0, false);
    const bool untinted = c.startColorEntry < 0 && c.tint == Tint::ParticleSystemStartColor;
    EXPECT_EQ(log.Count("no trap material for control"), untinted ? 1 : 0) << log.Text();
    trap->KillAllInputEffects();
    trap->LaunchInputEffect(0, false);
    ASSERT_EQ(Launched(trap, 0), 1u);
    auto systems = trap->launchedInputFx()[0][0]->GetComponentsInChildren<engine::ParticleSystem>();
    ASSERT_EQ(systems.size(), 2u);
    for (engine::ParticleSystem* ps : systems) {
      engine::Renderer* renderer = ps->GetComponent<engine::Renderer>();
      EXPECT_EQ(renderer->sharedMaterial(), c.effectMaterial < 0 ? nullptr : effectMaterials[size_t(c.effectMaterial)]);
      const glm::vec4 expected =
          c.startColorEntry < 0 ? glm::vec4(1.0f) : trapMaterials[size_t(c.startColorEntry)]->color();
      EXPECT_EQ(ps->main.startColor, expected);
    }
    trap->KillAllInputEffects();
    engine.RunFrames(30);
  }
}

TEST_F(InputFxTest, ParticleAndAudioHalvesOnTheirOwn) {
  Trap* trap = TwoEffectTrap();
  trap->SetColors(0);
  trap->SetLaunchSfx(false);
  trap->LaunchParticleEffect(0);
  ASSERT_EQ(Launched(trap, 0), 2u);
  EXPECT_EQ(audio->sfxPlayed(), 0);
  for (const auto& instance : trap->launchedInputFx()[0]) {
    // Not moved under the level, and only the instance's own particle system coloured.
    EXPECT_NE(instance->transform()->parent(), instances);
    EXPECT_EQ(instance->GetComponent<engine::Renderer>()->sharedMaterial(), effectMaterials[1]);
    EXPECT_EQ(instance->transform()->GetChild(0)->GetComponent<engine::Renderer>()->sharedMaterial(), nullptr);
  }
  // The sound half ignores the silencing, and a looping sound is not started twice.
  trap->LaunchAudioEffect(0, true);
  trap->LaunchAudioEffect(0, true);
  EXPECT_EQ(Sources(hum), 1);
  trap->LaunchAudioEffect(1, false);
  trap->LaunchAudioEffect(1, false);
  EXPECT_EQ(Sources(click), 2);
}

TEST_F(InputFxTest, IndexOutsideTheLaunchersLaunchesNothingAndIsReportedOnce) {
  Trap* trap = TwoEffectTrap();
  using Operation = std::function<void()>;
  const std::vector<std::pair<std::string, Operation>> operations = {
      {"LaunchInputEffect", [trap] { trap->LaunchInputEffect(2, true); }},
      {"LaunchParticleEffect", [trap] { trap->LaunchParticleEffect(5); }},
      {"LaunchAudioEffect", [trap] { trap->LaunchAudioEffect(-1, false); }},
      {"KillInputEffect", [trap] { trap->KillInputEffect(9); }},
  };
  for (const auto& [name, operation] : operations) {
    SCOPED_TRACE(name);
    engine::LogCapture log;
    operation();
    operation();
    EXPECT_EQ(log.Count("[Trap::" + name + "] Trap has no input effect"), 1) << log.Text();
  }
  EXPECT_FALSE(trap->IsInputFxLaunched(2));
  EXPECT_FALSE(trap->IsInputFxLaunched(-1));
  EXPECT_TRUE(effects->launchedEffects().empty());
  EXPECT_EQ(audio->sfxPlayed(), 0);
}

TEST_F(InputFxTest, UnknownEffectIsLoggedAndNothingIsRecorded) {
  Trap* trap = MakeTrap<Trap>("Trap", 0, WidgetType::Tap, [this](Trap* t) {
    Trap::TrapInputFx fx = Fx(t, 0, 1, click);
    fx._launcher->SetName("NoSuchEffect");
    return std::vector<Trap::TrapInputFx>{fx};
  });
  engine::LogCapture log;
  trap->LaunchInputEffect(0, false);
  EXPECT_TRUE(log.Contains("Effect Pool 'NoSuchEffect' not found!"));
  EXPECT_FALSE(trap->IsInputFxLaunched(0));
  // The sound does not depend on the particles.
  EXPECT_EQ(Sources(click), 1);
}

// The level's end and a lost device both end every effect and its sound.
TEST_F(InputFxTest, LevelEndAndDisconnectKillEveryInputEffect) {
  const std::vector<std::pair<std::string, std::function<void(Trap*)>>> endings = {
      {"OnLevelFinished", [](Trap* t) { t->OnLevelFinished(); }},
      {"OnDeviceDisconnected", [](Trap* t) { t->OnDeviceDisconnected(); }},
  };
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    Trap* trap = TwoEffectTrap();
    trap->LaunchInputEffect(0, true);
    trap->LaunchInputEffect(1, false);
    ASSERT_TRUE(Playing(hum));
    end(trap);
    EXPECT_FALSE(trap->IsInputFxLaunched(0));
    EXPECT_FALSE(trap->IsInputFxLaunched(1));
    EXPECT_FALSE(Playing(hum));
    EXPECT_FALSE(Playing(click));
    engine.RunFrames(30);
    EXPECT_TRUE(effects->launchedEffects().empty());
  }
  // Before creation there is nothing to kill.
  auto* sleeping = engine::SceneObject::Create("Sleeping");
  sleeping->SetActive(false);
  Trap* unwoken = sleeping->AddComponent<Trap>();
  unwoken->_inputFxLaunchers.push_back(Fx(unwoken, 0));
  unwoken->KillAllInputEffects();
  EXPECT_TRUE(unwoken->launchedInputFx().empty());
}

TEST_F(InputFxTest, SetColorsReplacesTrapMaterialsByPrefix) {
  NotedTrap* trap = MakeTrap<NotedTrap>("Trap", 1, WidgetType::Tap);
  auto* mesh = engine::SceneObject::Create("Mesh", trap->transform())->AddComponent<engine::MeshRenderer>();
  mesh->SetSharedMaterials({sceneTrap, nullptr, sceneLighter, sceneDarker, sceneOther});
  trap->SetColors(1);
  const std::vector<engine::Material*> expected = {trapMaterials[2], nullptr, lighterMaterials[2], darkerMaterials[2],
                                                   sceneOther};
  EXPECT_EQ(mesh->sharedMaterials(), expected);
  EXPECT_EQ(trap->GetInputEffectMaterial(), effectMaterials[2]);
  EXPECT_EQ(trap->materialSets, 1);
}

TEST_F(InputFxTest, LevelHandsOutTheWorldsColours) {
  EXPECT_EQ(controls->GetPlayerColors(), colors);
  EXPECT_EQ(BlorinsLevel::Get()->GetPlayerColors(), colors);
  EXPECT_EQ(BlorinsLevel::Get()->levelCommon()->GetPlayerColors(), colors);
  EXPECT_EQ(colors->ClientColor(3), glm::vec4(3, 0.5f, 0.5f, 1));
  // Outside the four widget colours: white, not a read past the list.
  EXPECT_EQ(colors->ClientColor(4), glm::vec4(1.0f));
  // A world whose colours are no colour set gives none.
  world->playerColors = world->worldBase.get();
  EXPECT_EQ(controls->GetPlayerColors(), nullptr);
}

}  // namespace
}  // namespace trapfx
