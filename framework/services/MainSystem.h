#pragma once
#include "engine/core/Ref.h"
#include "framework/core/Singleton.h"
#include "framework/services/AsyncUtils.h"
#include "framework/services/AudioManager.h"
#include "framework/services/EffectsManager.h"
#include "framework/services/SaveGameAssetProvider.h"
#include "framework/web/SimpleGoogleAnalytics.h"
#include "framework/services/Tutorials.h"

namespace engine {
class Reflector;
}

namespace Tolvan {

// The root service object: each module is a component on one of its child objects, which scene data
// places inactive under the root. The root wakes them in child order on its creation or on the
// first GetMainSystem(), and survives every scene load.
class MainSystem : public Singleton<MainSystem> {
  ENGINE_TYPE(MainSystem, Singleton<MainSystem>)

  static void Reflect(engine::Reflector& r);

  // The root with its modules woken; a root being destroyed is returned as it is.
  static MainSystem* GetMainSystem();

  // Modules; audioManager and tutorials are initialised on first use. Empty when scene data left
  // the field empty.
  static AudioManager* audioManager();
  static Tutorials* tutorials();
  static EffectsManager* effectsManager();
  static SaveGameAssetProvider* saveGameAssetProvider();
  static SimpleGoogleAnalytics* simpleGoogleAnalytics();
  static AsyncUtils* asyncUtils();

  // Sets the localisation table's language code from the device's system language.
  static void SetSystemLanguageWithAppLanguage();

  engine::Ref<AudioManager> _audioManager;
  engine::Ref<EffectsManager> _effectsManager;
  engine::Ref<SaveGameAssetProvider> _saveGameAssetProvider;
  engine::Ref<SimpleGoogleAnalytics> _simpleGoogleAnalytics;
  engine::Ref<Tutorials> _tutorials;
  engine::Ref<AsyncUtils> _asyncUtils;

 protected:
  void ClaimInstance() override;

 private:
  void InitIfNeeded();
};

}  // namespace Tolvan
