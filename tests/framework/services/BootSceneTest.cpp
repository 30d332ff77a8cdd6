/*
 * Loads a first scene from JSON text the way a game would start, then checks that the root service
 * object has woken its modules, that the start-up settings took effect and that the root has left
 * the scene it came from. The first group of checks runs straight after the load, the second after
 * one step, because some settings are applied only once a frame has run. A second test covers
 * making copies of a template object or component.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/data/Data.h"
#include "framework/core/HArray.h"
#include "framework/core/TimeScaler.h"
#include "framework/core/Timer.h"
#include "framework/services/MainSystem.h"

using namespace engine;
using Tolvan::MainSystem;

namespace {

// A first scene as scene data gives it: the root with inactive module children, and the start-up
// settings on an object of their own.
const char* kBoot = R"({
  "version": 1,
  "objects": [
    {"id": "root", "name": "MainSystem",
     "components": [{"type": "MainSystem", "fields": {
        "_audioManager": "@audio#AudioManager", "_effectsManager": "@effects#EffectsManager",
        "_saveGameAssetProvider": "@assetIds#SaveGameAssetProvider",
        "_simpleGoogleAnalytics": "@analytics#SimpleGoogleAnalytics",
        "_tutorials": "@tutorials#Tutorials", "_asyncUtils": "@async#AsyncUtils"}}],
     "children": [
        {"id": "audio", "name": "AudioManager", "active": false, "components": [{"type": "AudioManager"}]},
        {"id": "effects", "name": "EffectsManager", "active": false, "components": [{"type": "EffectsManager"}]},
        {"id": "tutorials", "name": "Tutorials", "active": false, "components": [{"type": "Tutorials"}]},
        {"id": "assetIds", "name": "SaveGameAssetProvider", "active": false,
         "components": [{"type": "SaveGameAssetProvider"}]},
        {"id": "analytics", "name": "Analytics", "active": false, "components": [{"type": "SimpleGoogleAnalytics"}]},
        {"id": "async", "name": "AsyncUtils", "active": false, "components": [{"type": "AsyncUtils"}]}
     ]},
    {"name": "AppSettings", "components": [{"type": "FrameRateSetter"}, {"type": "SP_AppSleepTime"}]},
    {"name": "Level", "components": [
        {"type": "TimeScaler", "fields": {"defaultValue": 1.5, "_timeScale": 1.5, "_x2": false}},
        {"type": "Timer", "fields": {"time": 90, "counting": true}}]}
  ]
})";

}  // namespace

TEST(BootScene, LoadsFromSceneDataAndWakesItsModules) {
  Engine engine;
  // The text is parsed on each load of the scene, not at registration. A reading error comes back
  // through `error` and makes LoadScene fail.
  SceneManager::RegisterScene("Boot", [](Scene& scene, std::string& error) {
    return ReadScene(nlohmann::json::parse(kBoot), scene, error, "Boot test");
  });
  ASSERT_TRUE(SceneManager::LoadScene("Boot"));
  MainSystem* root = MainSystem::GetMainSystem();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->sceneObject()->name(), "MainSystem");
  // The data gives every module as inactive, so being active here shows that loading the root
  // switched them on.
  for (int i = 0; i < root->transform()->childCount(); ++i)
    EXPECT_TRUE(root->transform()->GetChild(i)->sceneObject()->activeInHierarchy());
  // The static accessors return modules linked by the references in the data (object id, then
  // component type), so a null here can also mean a reference that did not resolve.
  ASSERT_NE(MainSystem::asyncUtils(), nullptr);
  EXPECT_EQ(MainSystem::asyncUtils()->sceneObject()->name(), "AsyncUtils");
  EXPECT_NE(MainSystem::audioManager(), nullptr);
  EXPECT_NE(MainSystem::tutorials(), nullptr);
  EXPECT_NE(MainSystem::effectsManager(), nullptr);
  EXPECT_NE(MainSystem::saveGameAssetProvider(), nullptr);
  EXPECT_NE(MainSystem::simpleGoogleAnalytics(), nullptr);
  // Already set before the first frame, unlike the sleep timeout and time scale below.
  EXPECT_EQ(Application::targetFrameRate(), 30);

  // Looked up in the active scene, where Level stays; the root itself has moved elsewhere, as the
  // last check shows.
  auto* timer = SceneManager::GetActiveScene()->Find("Level")->GetComponent<Timer>();
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->IsCounting());
  EXPECT_FLOAT_EQ(Tolvan::TimeScaler::Get()->defaultValue, 1.5f);

  engine.Step();
  EXPECT_EQ(Screen::sleepTimeout(), Screen::NeverSleep);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.5f);
  // The root has changed scenes, so a later load does not take the services away with the boot
  // scene.
  EXPECT_EQ(root->sceneObject()->scene(), SceneManager::dontDestroyOnLoadScene());
}

// Copies come out at the top level even though the template has a parent, and they keep its
// position. The overload for a component copies the whole object and returns the matching
// component of each copy, with field values such as `time` carried over.
TEST(HArray, CreateArrayOfInstancesCopiesATemplateWithoutParent) {
  Engine engine;
  auto* parent = SceneObject::Create("Parent");
  auto* original = SceneObject::Create("Spark", parent->transform());
  original->transform()->SetPosition({1.0f, 2.0f, 3.0f});
  auto* timer = original->AddComponent<Timer>();
  timer->time = 4.0f;
  auto objects = Tolvan::HArray::CreateArrayOfInstances(original, 3);
  ASSERT_EQ(objects.size(), 3u);
  for (auto* o : objects) {
    // The template is not one of the results: three requested means three new objects besides it.
    EXPECT_NE(o, original);
    EXPECT_EQ(o->parentObject(), nullptr);
    EXPECT_EQ(o->transform()->position(), glm::vec3(1.0f, 2.0f, 3.0f));
  }
  auto timers = Tolvan::HArray::CreateArrayOfInstances(timer, 2);
  ASSERT_EQ(timers.size(), 2u);
  EXPECT_FLOAT_EQ(timers[1]->time, 4.0f);
  EXPECT_NE(timers[0]->sceneObject(), original);
  // A count of zero gives an empty list, not an error.
  EXPECT_TRUE(Tolvan::HArray::CreateArrayOfInstances(original, 0).empty());
}
