/*
 * Starts a trap's input effect and sound, ends the level by a win, a loss or a time-out, and
 * expects both to have stopped. SetUp builds one effect template and one tone and hands them to
 * the trap's launcher. The three endings run in turn on that same trap, so each round launches the
 * effect afresh.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/level/FinishRig.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleSystem.h"
#include "framework/services/Effect.h"
#include "framework/services/EffectPack.h"
#include "framework/services/EffectsManager.h"

namespace finishtest {
namespace {

// The level ends while the player still works a trap: its looping effect and sound end with the
// level, whichever way the level ends.
class TrapEffectsAtEnd : public FinishRigTest {
 protected:
  void SetUp() override {
    FinishRigTest::SetUp();
    auto* system = Tolvan::MainSystem::GetMainSystem();
    effects = engine::SceneObject::Create("Effects", system->transform())->AddComponent<EffectsManager>();
    system->_effectsManager = effects;
    auto* def = engine::SceneObject::Create("Whirl");
    def->SetActive(false);
    def->AddComponent<Effect>()->effectTemplate = def;
    def->AddComponent<engine::ParticleSystem>()->main.startLifetime = 0.5f;
    Tolvan::EffectPack pack;
    pack.effectResources.push_back({def, 2});
    effects->LoadPack(&pack);
    hum = static_cast<engine::AudioClip*>(
        engine::AssetDatabase::Get().Add("audio/end_hum.json", engine::AudioClip::Tone("end_hum", 200.0f, 0.5f)));

    auto* trapObject = engine::SceneObject::Create("Wheel");
    // The trap stays off until its launcher is in the list, so it first becomes active fully set
    // up.
    trapObject->SetActive(false);
    trap = trapObject->AddComponent<EndNotedTrap>();
    Trap::TrapInputFx fx;
    fx._launcher = def;
    fx._transToLaunch.emplace_back(trapObject->transform());
    fx._sfx = hum;
    trap->_inputFxLaunchers.push_back(fx);
    trapObject->SetActive(true);
  }

  EffectsManager* effects = nullptr;
  engine::AudioClip* hum = nullptr;
  EndNotedTrap* trap = nullptr;
};

TEST_F(TrapEffectsAtEnd, EveryEndingKillsTheTrapsRunningEffectsAndSound) {
  const std::vector<std::pair<std::string, std::function<GameSubstate*()>>> endings = {
      {"win", [this] { return win; }}, {"lose", [this] { return lose; }}, {"time out", [this] { return timeOut; }}};
  for (const auto& [name, ending] : endings) {
    SCOPED_TRACE(name);
    Played(2, 4, 10.0f, 10.0f);
    trap->LaunchInputEffect(0, true);
    // Without these two checks, an effect or sound that never started would pass the expectations
    // below.
    ASSERT_TRUE(trap->IsInputFxLaunched(0));
    ASSERT_TRUE(audio->IsPlayingSfx(hum));
    holder->ChangeState(ending());
    // No frame runs after the state change, so a stop left to the next update would fail here.
    EXPECT_FALSE(trap->IsInputFxLaunched(0));
    EXPECT_FALSE(audio->IsPlayingSfx(hum));
    // Only emission is checked, since particles already out may live on for their 0.5 lifetime.
    for (engine::SceneObject* launched : effects->launchedEffects())
      EXPECT_FALSE(launched->GetComponent<engine::ParticleSystem>()->isEmitting());
    engine.RunFrames(30);
  }
}

}  // namespace
}  // namespace finishtest
