/*
 * Tests the service root, its modules and the start-up settings. Boot scenes are registered as
 * callbacks that build a root with mostly inactive module children, whose hooks record the order
 * in which they wake; loading the scene then shows what the root woke. Further tests cover lookup
 * before the root wakes, while it is being destroyed and when there is none, and a second root in
 * a later scene. The rest check one-time module set-up, the mapping from system language to
 * language code, and term lookup.
 */
#include <gtest/gtest.h>

#include "tests/support/Hooks.h"
#include "engine/platform/Localization.h"
#include "engine/platform/SystemInfo.h"
#include "framework/services/FrameRateSetter.h"
#include "framework/services/MainSystem.h"
#include "framework/services/MainSystemModule.h"
#include "framework/services/SP_AppSleepTime.h"

using namespace engine;
using fwtest::AddHooks;
using fwtest::Hooks;
using Tolvan::MainSystem;

namespace fwtest {

// A module whose set-up the tests can count.
class CountingModule : public Tolvan::MainSystemModule<CountingModule> {
  ENGINE_TYPE(CountingModule, Tolvan::MainSystemModule<CountingModule>)
  int inits = 0;
  // Set by Init, so IsInitialized reports true from the first set-up on.
  bool ready = false;
  void Init() override {
    ++inits;
    ready = true;
  }
  bool IsInitialized() const override { return ready; }
};

// A subclass, so the boot scenes also show that GetMainSystem finds a root of a derived type.
class GameRoot : public MainSystem {
  ENGINE_TYPE(GameRoot, MainSystem)
};

}  // namespace fwtest

namespace {

// The scene callback keeps a reference to this record, so it must outlive every load of its scene.
// The Refs turn false once their objects are destroyed, which tests rely on.
struct Boot {
  std::vector<std::string> woken;
  std::vector<Ref<SceneObject>> modules;
  Ref<MainSystem> root;
};

// A first scene like the game's: the root with its module objects as children, all inactive but
// those listed in activeChildren.
void RegisterBootScene(const std::string& name, Boot& boot, std::vector<std::string> children,
                       std::vector<bool> activeChildren = {}) {
  // The body runs at each load, not at registration; the two lists are copied into it because the
  // arguments are gone by then.
  SceneManager::RegisterScene(name, [&boot, children, activeChildren](Scene&, std::string&) {
    auto* rootObject = SceneObject::Create("MainSystem");
    boot.root = rootObject->AddComponent<fwtest::GameRoot>();
    // A second load would otherwise append to the modules of the first.
    boot.modules.clear();
    for (size_t i = 0; i < children.size(); ++i) {
      auto* child = SceneObject::Create(children[i], rootObject->transform());
      // A child without an entry in activeChildren counts as inactive, and the index test keeps a
      // short list from being read past its end. The state is set before the hooks are added, so
      // an inactive child can't record a wake too early.
      child->SetActive(i < activeChildren.size() && activeChildren[i]);
      std::string label = children[i];
      AddHooks(child, [&boot, label](Hooks&) { boot.woken.push_back(label); });
      boot.modules.emplace_back(child);
    }
    return true;
  });
}

}  // namespace

TEST(MainSystem, WakesItsModulesInChildOrderOnCreation) {
  Engine engine;
  Boot boot;
  RegisterBootScene("Boot", boot, {"Audio", "Effects", "Tutorials", "AsyncUtils"});
  ASSERT_TRUE(SceneManager::LoadScene("Boot"));
  // Nothing has called GetMainSystem yet, so loading the scene alone woke the modules.
  EXPECT_EQ(boot.woken, (std::vector<std::string>{"Audio", "Effects", "Tutorials", "AsyncUtils"}));
  for (auto& m : boot.modules) EXPECT_TRUE(m->activeSelf());
  EXPECT_EQ(MainSystem::GetMainSystem(), boot.root.get());
  EXPECT_EQ(boot.woken.size(), 4u);
}

TEST(MainSystem, OnlyTheFirstChildIsTested) {
  Engine engine;
  Boot boot;
  // The first child is already active, so the root takes its modules as awake and leaves the other
  // two alone.
  RegisterBootScene("Boot", boot, {"Audio", "Effects", "Tutorials"}, {true, false, false});
  ASSERT_TRUE(SceneManager::LoadScene("Boot"));
  // The active first child woke as any active child does; the others stay as scene data left them.
  EXPECT_EQ(boot.woken, (std::vector<std::string>{"Audio"}));
  // Asking for the root again must not wake them either.
  MainSystem::GetMainSystem();
  EXPECT_FALSE(boot.modules[1]->activeSelf());
  EXPECT_FALSE(boot.modules[2]->activeSelf());
}

TEST(MainSystem, AnEarlierObjectsCallFindsTheSleepingRootWhoseModulesWakeWithIt) {
  Engine engine;
  Boot boot;
  MainSystem* seen = nullptr;
  std::vector<std::string> wokenWhenAsked;
  // The caller wakes before the root object of the same scene.
  SceneManager::RegisterScene("Mixed", [&](Scene&, std::string&) {
    AddHooks(SceneObject::Create("Caller"), [&](Hooks&) {
      seen = MainSystem::GetMainSystem();
      // Copied at the moment of the call, since the list fills up later in the same load.
      wokenWhenAsked = boot.woken;
    });
    auto* rootObject = SceneObject::Create("MainSystem");
    boot.root = rootObject->AddComponent<MainSystem>();
    for (std::string name : {"Audio", "Effects"}) {
      auto* child = SceneObject::Create(name, rootObject->transform());
      child->SetActive(false);
      AddHooks(child, [&boot, name](Hooks&) { boot.woken.push_back(name); });
    }
    return true;
  });
  ASSERT_TRUE(SceneManager::LoadScene("Mixed"));
  // The lookup found the root that was still to wake and did not create another.
  EXPECT_EQ(seen, boot.root.get());
  EXPECT_TRUE(wokenWhenAsked.empty());
  EXPECT_EQ(boot.woken, (std::vector<std::string>{"Audio", "Effects"}));
}

TEST(MainSystem, RootInALaterSceneDestroysItselfAndWakesNothing) {
  Engine engine;
  Boot first, later;
  RegisterBootScene("Boot", first, {"Audio"});
  RegisterBootScene("Menu", later, {"Audio"});
  ASSERT_TRUE(SceneManager::LoadScene("Boot"));
  engine.Step();
  ASSERT_TRUE(SceneManager::LoadScene("Menu"));
  // The second root is only marked here; its object lives until the next step, so it can still be
  // dereferenced.
  EXPECT_TRUE(later.root->IsBeingDestroyed());
  EXPECT_TRUE(later.woken.empty());
  EXPECT_EQ(MainSystem::GetMainSystem(), first.root.get());
  engine.Step();
  EXPECT_FALSE(later.root);
  EXPECT_TRUE(first.root);
  // The first root was moved to the scene that survives loads; otherwise loading Menu would have
  // taken it along with Boot.
  EXPECT_EQ(first.root->sceneObject()->scene(), SceneManager::dontDestroyOnLoadScene());
}

TEST(MainSystem, GetMainSystemWhileTheRootIsBeingDestroyedWakesNothing) {
  Engine engine;
  Boot boot;
  RegisterBootScene("Boot", boot, {"Audio", "Effects"});
  ASSERT_TRUE(SceneManager::LoadScene("Boot"));
  // Puts the first child to sleep, the one the root tests, so that a wake would be due if the
  // lookup did not hold back.
  boot.modules[0]->SetActive(false);
  MainSystem* seen = nullptr;
  // Destroyed after the root component on the same object.
  AddHooks(boot.root->sceneObject(), {}, [&](Hooks&) { seen = MainSystem::GetMainSystem(); });
  // A plain pointer taken beforehand, because the Ref no longer yields the object once it is
  // destroyed.
  MainSystem* root = boot.root.get();
  Object::DestroyImmediate(root->sceneObject());
  EXPECT_EQ(seen, root);
  EXPECT_FALSE(boot.modules[0]);
}

TEST(MainSystem, WithoutARootGetMainSystemCreatesABareOne) {
  Engine engine;
  MainSystem* root = MainSystem::GetMainSystem();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->sceneObject()->name(), "(singleton) MainSystem");
  // A root created on demand has no children, so each accessor below returns null instead of
  // making a service.
  EXPECT_EQ(root->transform()->childCount(), 0);
  EXPECT_EQ(MainSystem::audioManager(), nullptr);
  EXPECT_EQ(MainSystem::tutorials(), nullptr);
  EXPECT_EQ(MainSystem::asyncUtils(), nullptr);
  EXPECT_EQ(MainSystem::effectsManager(), nullptr);
  EXPECT_EQ(MainSystem::saveGameAssetProvider(), nullptr);
  EXPECT_EQ(MainSystem::simpleGoogleAnalytics(), nullptr);
  // Six accessor calls later there is still a single root, so they all reused it.
  EXPECT_EQ(fwtest::CountRootsNamed("(singleton) MainSystem"), 1);
}

TEST(MainSystem, PropertiesHandOutTheModulesOfTheRootsChildren) {
  Engine engine;
  SceneManager::RegisterScene("Boot", [](Scene&, std::string&) {
    auto* rootObject = SceneObject::Create("MainSystem");
    auto* root = rootObject->AddComponent<MainSystem>();
    auto child = [&](const char* name) {
      auto* o = SceneObject::Create(name, rootObject->transform());
      // Inactive when the service component is added, so the service does not wake before the root
      // has its fields.
      o->SetActive(false);
      return o;
    };
    root->_audioManager = child("Audio")->AddComponent<Tolvan::AudioManager>();
    root->_effectsManager = child("Effects")->AddComponent<EffectsManager>();
    root->_tutorials = child("Tutorials")->AddComponent<Tolvan::Tutorials>();
    root->_saveGameAssetProvider = child("SaveGameAssets")->AddComponent<Tolvan::SaveGameAssetProvider>();
    root->_simpleGoogleAnalytics = child("Analytics")->AddComponent<SimpleGoogleAnalytics>();
    root->_asyncUtils = child("AsyncUtils")->AddComponent<AsyncUtils>();
    return true;
  });
  ASSERT_TRUE(SceneManager::LoadScene("Boot"));
  MainSystem* root = MainSystem::GetMainSystem();
  EXPECT_EQ(MainSystem::audioManager(), root->_audioManager.get());
  EXPECT_EQ(MainSystem::effectsManager(), root->_effectsManager.get());
  EXPECT_EQ(MainSystem::tutorials(), root->_tutorials.get());
  EXPECT_EQ(MainSystem::saveGameAssetProvider(), root->_saveGameAssetProvider.get());
  EXPECT_EQ(MainSystem::simpleGoogleAnalytics(), root->_simpleGoogleAnalytics.get());
  AsyncUtils* async = MainSystem::asyncUtils();
  ASSERT_NE(async, nullptr);
  // Its object was created inactive, so being active now shows that the root woke it.
  EXPECT_TRUE(async->sceneObject()->activeInHierarchy());
}

TEST(MainSystemModule, InitRunsOnceOnFirstUseBeforeWaking) {
  Engine engine;
  auto* o = SceneObject::Create("Module");
  o->SetActive(false);
  auto* module = o->AddComponent<fwtest::CountingModule>();
  // The object is inactive, so this call comes before any wake and has to run Init itself; neither
  // the second call nor the wake may repeat it.
  module->InitIfNeeded();
  EXPECT_EQ(module->inits, 1);
  module->InitIfNeeded();
  o->SetActive(true);
  EXPECT_EQ(module->inits, 1);
}

TEST(MainSystemModule, InitRunsOnceOnCreationBeforeFirstUse) {
  Engine engine;
  // Adding a component to an active object wakes it at once, so Init has run by the time the
  // pointer is returned.
  auto* module = SceneObject::Create("Module")->AddComponent<fwtest::CountingModule>();
  EXPECT_EQ(module->inits, 1);
  module->InitIfNeeded();
  EXPECT_EQ(module->inits, 1);
}

TEST(StartUpSettings, FrameRateIs30AndTheScreenNeverSleepsOnceCreatedAndStarted) {
  Engine engine;
  SceneObject::Create("FrameRate")->AddComponent<Tolvan::FrameRateSetter>();
  EXPECT_EQ(Application::targetFrameRate(), 30);
  SceneObject::Create("Sleep")->AddComponent<Tolvan::SP_AppSleepTime>();
  // The frame rate is set on creation, but the sleep setting waits for the component to start,
  // which takes one step.
  EXPECT_NE(Screen::sleepTimeout(), Screen::NeverSleep);
  engine.Step();
  EXPECT_EQ(Screen::sleepTimeout(), -1);
}

TEST(MainSystem, SetSystemLanguageWithAppLanguage) {
  struct Case {
    SystemLanguage language;
    const char* code;
  };
  // Languages without a code of their own, here Japanese, Dutch and Unknown, fall back to "en".
  const Case cases[] = {
      {SystemLanguage::Danish, "da"},     {SystemLanguage::Finnish, "fi"},   {SystemLanguage::French, "fr"},
      {SystemLanguage::German, "de"},     {SystemLanguage::Hungarian, "hu"}, {SystemLanguage::Italian, "it"},
      {SystemLanguage::Norwegian, "nb"},  {SystemLanguage::Polish, "pl"},    {SystemLanguage::Portuguese, "pt"},
      {SystemLanguage::Romanian, "ro"},   {SystemLanguage::Spanish, "es"},   {SystemLanguage::Swedish, "sv"},
      {SystemLanguage::English, "en"},    {SystemLanguage::Japanese, "en"},  {SystemLanguage::Dutch, "en"},
      {SystemLanguage::Unknown, "en"},
  };
  for (const auto& c : cases) {
    // A code that no case expects, so a call that changed nothing would fail even for the "en"
    // rows.
    Localization::SetCurrentLanguageCode("xx");
    SystemInfo::SetSystemLanguage(c.language);
    MainSystem::SetSystemLanguageWithAppLanguage();
    EXPECT_EQ(Localization::CurrentLanguageCode(), c.code) << SystemInfo::LanguageName(c.language);
  }
  // These settings are static and outlast the test, so they are put back for the tests that
  // follow.
  SystemInfo::Reset();
  Localization::Reset();
}

TEST(Localization, LooksTermsUpInTheCurrentLanguage) {
  Localization::Reset();
  Localization::SetTerm("Menu/IDS_PLAY", "en", "Play");
  Localization::SetTerm("Menu/IDS_PLAY", "de", "Spielen");
  EXPECT_EQ(Localization::GetTranslation("Menu/IDS_PLAY"), "Play");
  Localization::SetCurrentLanguageCode("de");
  EXPECT_EQ(Localization::GetTranslation("Menu/IDS_PLAY"), "Spielen");
  std::string text = "untouched";
  // A missing term reports false and leaves the output string alone, while GetTranslation returns
  // the key itself.
  EXPECT_FALSE(Localization::TryGetTranslation("Menu/IDS_MISSING", text));
  EXPECT_EQ(text, "untouched");
  EXPECT_EQ(Localization::GetTranslation("Menu/IDS_MISSING"), "Menu/IDS_MISSING");
  Localization::Reset();
  EXPECT_EQ(Localization::CurrentLanguageCode(), "en");
}
