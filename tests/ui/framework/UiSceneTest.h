#pragma once
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/InputScript.h"
#include "engine/core/Core.h"
#include "engine/data/SceneFiles.h"
#include "framework/services/AudioManager.h"
#include "framework/services/MainSystem.h"
#include "input/InputManager.h"

// A scene file of the UI fixtures loaded as the active scene, with the input service in it, and
// the runner's input script to drive it.
class UiSceneTest : public ::testing::Test {
 protected:
  UiSceneTest() {
    folder_ = testsupport::NewTempFolder("blorins-ui");
  }
  ~UiSceneTest() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // The root service object with its sound module comes first: it outlives the scene load.
  void Load(const std::string& fixture) {
    auto* root = engine::SceneObject::Create("Root");
    audio = engine::SceneObject::Create("Audio", root->transform())->AddComponent<Tolvan::AudioManager>();
    root->AddComponent<Tolvan::MainSystem>()->_audioManager = audio;
    // It keeps itself alive from its start on.
    engine.RunFrames(1);
    const std::string path = std::string(BLORINS_FIXTURES) + "/uiframework/" + fixture;
    engine::SceneManager::RegisterScene("UiFixture", [path](engine::Scene& scene, std::string& error) {
      auto* input = engine::SceneObject::Create("Input");
      input->AddComponent<Tolvan::InputMapping::InputManager>();
      return engine::LoadSceneFile(path, scene, error);
    });
    ASSERT_TRUE(engine::SceneManager::LoadScene("UiFixture"));
  }

  // The script's frame 0 is the present frame.
  void Script(const std::string& text) {
    const auto path = folder_ / "input.txt";
    std::ofstream(path) << text;
    std::string error;
    auto script = blorins::InputScript::Load(path.string(), 1280, 720, false, error);
    ASSERT_TRUE(script) << error;
    script->Install(engine, engine::Time::frameCount());
  }

  engine::SceneObject* Find(const std::string& path) {
    return engine::SceneManager::GetActiveScene()->Find(path);
  }
  template <class T>
  T* Get(const std::string& path) {
    engine::SceneObject* o = Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }

  // How many sounds were started: the fixtures' only sound is the button click.
  int Clicks() const { return audio->sfxPlayed(); }

  engine::Engine engine;
  Tolvan::AudioManager* audio = nullptr;
  std::filesystem::path folder_;
};
