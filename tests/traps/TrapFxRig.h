#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/LevelRig.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/data/AssetDatabase.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/services/AsyncUtils.h"
#include "framework/services/AudioManager.h"
#include "framework/services/Effect.h"
#include "framework/services/EffectPack.h"
#include "framework/services/EffectsManager.h"
#include "framework/services/MainSystem.h"
#include "level/BlorinsLevel.h"
#include "level/GameSession.h"
#include "level/LevelCommon.h"
#include "level/LevelSpace.h"
#include "progress/World.h"
#include "progress/WorldServer.h"
#include "traps/base/PlayerColors.h"
#include "traps/base/Trap.h"
#include "traps/controls/LevelControls.h"

namespace trapfx {

using namespace Tolvan::Blorins::BlorinsWorld;

// A level as the game lays it out, with the services the input effects use: the root service
// object with its effects and audio modules, the level object with its common services and
// control registry, the content root with its effect-instances parent, and a session whose world
// carries a full set of player colours. Traps go under `content`.
class TrapFxRig : public ::testing::Test {
 protected:
  static constexpr const char* kEffects[] = {"FxA", "FxB", "FxC"};

  void SetUp() override {
    auto* services = engine::SceneObject::Create("MainSystem");
    auto* root = services->AddComponent<Tolvan::MainSystem>();
    root->_asyncUtils = engine::SceneObject::Create("AsyncUtils", services->transform())->AddComponent<AsyncUtils>();
    effects = engine::SceneObject::Create("EffectsManager", services->transform())->AddComponent<EffectsManager>();
    root->_effectsManager = effects;
    auto* audioObject = engine::SceneObject::Create("Audio", services->transform());
    audioObject->SetActive(false);
    audio = audioObject->AddComponent<Tolvan::AudioManager>();
    root->_audioManager = audio;
    LoadEffects();

    auto& assets = engine::AssetDatabase::Get();
    for (int i = 0; i < 5; ++i) {
      trapMaterials.push_back(AddMaterial("trap_" + std::to_string(i), glm::vec4(0.1f * float(i + 1), 0, 0, 1)));
      lighterMaterials.push_back(AddMaterial("lighter_" + std::to_string(i), glm::vec4(0, 0.1f * float(i + 1), 0, 1)));
      darkerMaterials.push_back(AddMaterial("darker_" + std::to_string(i), glm::vec4(0, 0, 0.1f * float(i + 1), 1)));
      effectMaterials.push_back(AddMaterial("effect_" + std::to_string(i), glm::vec4(float(i), 1, 1, 1)));
    }
    auto colorSet = std::make_unique<PlayerColors>();
    for (int i = 0; i < 4; ++i) colorSet->_ClientColors.push_back(glm::vec4(float(i), 0.5f, 0.5f, 1));
    for (int i = 0; i < 5; ++i) {
      colorSet->_trapMaterials.emplace_back(trapMaterials[size_t(i)]);
      colorSet->_trapLighterMaterials.emplace_back(lighterMaterials[size_t(i)]);
      colorSet->_trapDarkerMaterials.emplace_back(darkerMaterials[size_t(i)]);
      colorSet->_trapEffectMaterials.emplace_back(effectMaterials[size_t(i)]);
    }
    colors = static_cast<PlayerColors*>(assets.Add("colors/RigColors.json", std::move(colorSet)));
    auto server = std::make_unique<WorldServer>();
    server->worldBase = static_cast<World*>(assets.Add("worlds/FxWorld.json", std::make_unique<World>()));
    server->playerColors = colors;
    world = static_cast<WorldServer*>(assets.Add("worlds/FxServer.json", std::move(server)));
    GameSession::Get()->world = world;

    sceneTrap = AddMaterial("trap", glm::vec4(1, 1, 1, 1));
    sceneLighter = AddMaterial("trap_lighter", glm::vec4(1, 1, 1, 1));
    sceneDarker = AddMaterial("trap_darker", glm::vec4(1, 1, 1, 1));
    sceneOther = AddMaterial("ground", glm::vec4(1, 1, 1, 1));
    click = static_cast<engine::AudioClip*>(assets.Add("audio/fx_click.json", engine::AudioClip::Tone("fx_click", 800.0f, 0.2f)));
    hum = static_cast<engine::AudioClip*>(assets.Add("audio/fx_hum.json", engine::AudioClip::Tone("fx_hum", 200.0f, 0.5f)));

    testsupport::LevelRigOptions options;
    options.config = false;
    options.gameState = false;
    const testsupport::LevelRig rig(options);
    controls = rig.controls;
    content = rig.content;
    space = rig.space;
    instances = space->GetEffectInstancesParent();
  }

  engine::Material* AddMaterial(const std::string& name, glm::vec4 color) {
    auto material = std::make_unique<engine::Material>("Toon");
    material->SetMainColor(color);
    const std::string path = "materials/rig_" + name + ".json";
    material->SetIdentity(path, name);
    return static_cast<engine::Material*>(engine::AssetDatabase::Get().Add(path, std::move(material)));
  }

  // Each effect a template with two particle systems, the second on a child; each has a renderer.
  void LoadEffects() {
    effects->UnloadAll();
    Tolvan::EffectPack pack;
    for (const char* name : kEffects) {
      auto* def = engine::SceneObject::Create(name);
      def->SetActive(false);
      def->AddComponent<Effect>()->effectTemplate = def;
      def->AddComponent<engine::ParticleSystem>()->main.startLifetime = 0.5f;
      def->AddComponent<engine::MeshRenderer>();
      auto* child = engine::SceneObject::Create("Sparks", def->transform());
      child->AddComponent<engine::ParticleSystem>()->main.startLifetime = 0.5f;
      child->AddComponent<engine::MeshRenderer>();
      pack.effectResources.push_back({def, 4});
    }
    effects->LoadPack(&pack);
    templates.clear();
    for (const char* name : kEffects) templates.push_back(effects->GetEffectTemplate(name));
  }

  // An input effect of one of the rig's effects at `anchors` anchors under the trap.
  Trap::TrapInputFx Fx(Trap* trap, int effect, int anchors = 1, engine::AudioClip* sfx = nullptr,
                       Trap::TrapInputFx::TintMode tint = Trap::TrapInputFx::TintMode::ParticleSystemMaterial) {
    Trap::TrapInputFx fx;
    auto* named = engine::SceneObject::Create(kEffects[effect]);
    named->SetActive(false);
    fx._launcher = named;
    for (int i = 0; i < anchors; ++i)
      fx._transToLaunch.emplace_back(
          engine::SceneObject::Create("Anchor" + std::to_string(i), trap->transform())->transform());
    fx._sfx = sfx;
    fx._tintMode = tint;
    return fx;
  }

  // A trap of type T on an inactive object under the content root, given its launchers before it
  // wakes, then activated.
  template <class T = Trap>
  T* MakeTrap(const std::string& name, int32_t controlId, WidgetType type,
              const std::function<std::vector<Trap::TrapInputFx>(T*)>& launchers = nullptr,
              engine::Transform* parent = nullptr) {
    auto* object = engine::SceneObject::Create(name, parent ? parent : content->transform());
    object->SetActive(false);
    T* trap = object->AddComponent<T>();
    trap->_controlId = controlId;
    trap->_controlType = type;
    if (launchers) trap->_inputFxLaunchers = launchers(trap);
    object->SetActive(true);
    return trap;
  }

  // The effect instances now running, by effect name.
  int Running(const std::string& name) const {
    int count = 0;
    for (engine::SceneObject* launched : effects->launchedEffects())
      if (launched->name() == name && launched->activeSelf()) ++count;
    return count;
  }
  bool Playing(const engine::AudioClip* clip) const { return audio->IsPlayingSfx(clip); }
  int Sources(const engine::AudioClip* clip) const {
    int count = 0;
    for (int i = 0; i < Tolvan::AudioManager::_kNumSfxChannels; ++i)
      if (auto* source = audio->sfxChannel(i); source && source->isPlaying() && source->clip() == clip) ++count;
    return count;
  }

  engine::Engine engine;
  EffectsManager* effects = nullptr;
  Tolvan::AudioManager* audio = nullptr;
  std::vector<engine::SceneObject*> templates;
  std::vector<engine::Material*> trapMaterials, lighterMaterials, darkerMaterials, effectMaterials;
  engine::Material *sceneTrap = nullptr, *sceneLighter = nullptr, *sceneDarker = nullptr, *sceneOther = nullptr;
  engine::AudioClip* click = nullptr;
  engine::AudioClip* hum = nullptr;
  PlayerColors* colors = nullptr;
  WorldServer* world = nullptr;
  LevelControls* controls = nullptr;
  engine::SceneObject* content = nullptr;
  engine::Transform* instances = nullptr;
  LevelSpace* space = nullptr;
};

}  // namespace trapfx
