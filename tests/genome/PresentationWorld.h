/*
 * Gives the presentation tests a running engine with an effects manager and a sound module under
 * one root object. SetUp builds them, runs a frame and then reads both managers from the
 * MainSystem accessors. Derived fixtures must call this SetUp before their own work.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "framework/services/AudioManager.h"
#include "framework/services/EffectsManager.h"
#include "framework/services/MainSystem.h"
#include "tests/support/EffectDefs.h"

namespace presentationtest {

// The root service object with an effects manager (effects "Dust" and "Sparkles") and a sound
// module, as the boot scene makes them.
class PresentationWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* rootObject = engine::SceneObject::Create("MainSystem");
    root = rootObject->AddComponent<Tolvan::MainSystem>();
    auto* effectsObject = engine::SceneObject::Create("Effects", rootObject->transform());
    effectsObject->SetActive(false);
    root->_effectsManager = effectsObject->AddComponent<EffectsManager>();
    LoadTestEffects(root->_effectsManager.get(), {"Dust", "Sparkles"}, 4);
    root->_audioManager = engine::SceneObject::Create("Audio", rootObject->transform())->AddComponent<Tolvan::AudioManager>();
    // One frame runs before the managers are read, so that start-up work due in the first frame is
    // done.
    engine.RunFrames(1);
    effects = Tolvan::MainSystem::effectsManager();
    audio = Tolvan::MainSystem::audioManager();
  }

  // A tone clip this test owns.
  engine::AudioClip* Clip(const std::string& name, float seconds = 2.0f) {
    clips.push_back(engine::AudioClip::Tone(name, 440.0f, seconds));
    // The pointer stays valid when the list grows, because only the owning pointers move and not
    // the clips.
    return clips.back().get();
  }

  // Declared first, so it is built before the members below and destroyed after them, the clips
  // included.
  engine::Engine engine;
  engine::LogCapture log;
  Tolvan::MainSystem* root = nullptr;
  EffectsManager* effects = nullptr;
  Tolvan::AudioManager* audio = nullptr;
  std::vector<std::unique_ptr<engine::AudioClip>> clips;
};

}  // namespace presentationtest
