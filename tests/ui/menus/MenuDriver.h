#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/InputScript.h"
#include "engine/core/Core.h"
#include "engine/data/SceneFiles.h"
#include "engine/platform/Preferences.h"
#include "genome/BlorinMenu.h"
#include "framework/core/Layers.h"
#include "framework/platform/PersistentData.h"
#include "scenes/SceneFader.h"
#include "ui/framework/UI_MenusBase.h"

namespace menutest {

// Drives the game's boot and menu scenes from content/ with scripted pointer input.
class MenuDriver {
 public:
  // The engine and the folder of the fixture, once they are made.
  void Attach(engine::Engine& engine, const std::filesystem::path& folder) {
    driven_ = &engine;
    scriptFolder_ = folder;
    engine::InstallSceneFiles();
    Tolvan::Layers::RegisterPhysicsLayers();
  }

  // Boots, passes the intro and the welcome screen and opens the hub scene from the world select.
  void OpenHub() {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Boot"));
    for (int i = 0; i < 40 && SceneName() != "Menu"; ++i) driven_->Step();
    ASSERT_EQ(SceneName(), "Menu");
    driven_->RunFrames(90);
    Press("Groups/Intro/Welcome/Start");
    Script("1 press Groups/WorldSelect/Worlds/Hub\n");
    FinishSceneChange();
    ASSERT_EQ(SceneName(), "Hub");
    ASSERT_EQ(ActiveScreenName(), "Hub");
  }

  // Steps until the scene fader has started and ended a scene change.
  void FinishSceneChange() {
    SceneFader* fader = SceneFader::instance.get();
    ASSERT_NE(fader, nullptr);
    for (int i = 0; i < 40 && !fader->isChangingScene(); ++i) driven_->Step();
    for (int i = 0; i < 300 && fader->isChangingScene(); ++i) driven_->Step();
    ASSERT_FALSE(fader->isChangingScene());
    driven_->RunFrames(2);
  }

  // A press of the element below "Groups" and the frames the menus need to switch screens.
  void Press(const std::string& path, int frames = 40) {
    Script("1 press " + (path.rfind("Groups/", 0) == 0 ? path : "Groups/" + path) + "\n");
    driven_->RunFrames(frames);
  }

  void Script(const std::string& text) {
    const auto path = scriptFolder_ / "input.txt";
    std::ofstream(path) << text;
    std::string error;
    auto script = blorins::InputScript::Load(path.string(), 1280, 720, false, error);
    ASSERT_TRUE(script) << error;
    script->Install(*driven_, engine::Time::frameCount());
  }

  static std::string SceneName() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
  }
  static std::string ActiveScreenName() {
    Tolvan::UI::UI_ScreenBase* screen = Tolvan::UI::UI_MenusBase::Get()->activeScreen();
    return screen ? screen->name() : std::string();
  }
  static engine::SceneObject* Object(const std::string& path) {
    engine::Transform* t = engine::SceneManager::GetActiveScene()->Find("Groups")->transform()->Find(path);
    return t ? t->sceneObject() : nullptr;
  }
  template <class T>
  static T* Get(const std::string& path) {
    engine::SceneObject* o = Object(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // A creature holder of the hub scene's place.
  static BlorinHub* HubHolder(int index) {
    engine::Transform* t =
        engine::SceneManager::GetActiveScene()->Find("Place")->transform()->Find("Holder" + std::to_string(index));
    return t ? t->sceneObject()->GetComponent<BlorinHub>() : nullptr;
  }
  static engine::Preferences Preferences() {
    return engine::Preferences(Tolvan::Platform::PersistentData::PathOf(engine::Preferences::kFileName));
  }

 private:
  engine::Engine* driven_ = nullptr;
  std::filesystem::path scriptFolder_;
};

}  // namespace menutest
