/*
 * Waits on the disclaimer for timeInDisclaimer seconds, 0.5 unless the scene data sets another
 * value, then loads sceneToLoad by its path, all in one routine begun at Start.
 */
#include "ui/menus/SP_UI_GroupIntro_IntroScene.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Reflector.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

void SP_UI_GroupIntro_IntroScene::Reflect(engine::Reflector& r) {
  r.Field("timeInDisclaimer", &SP_UI_GroupIntro_IntroScene::timeInDisclaimer);
  r.Field("sceneToLoad", &SP_UI_GroupIntro_IntroScene::sceneToLoad);
}

void SP_UI_GroupIntro_IntroScene::Start() {
  engine::Behaviour::Start();
  StartRoutine(CoLoadNextScene());
}

engine::Routine SP_UI_GroupIntro_IntroScene::CoLoadNextScene() {
  co_await engine::Wait::Seconds{timeInDisclaimer};
  // The routine ends here either way: a failed load is logged and not tried again.
  if (!engine::SceneManager::LoadScene(sceneToLoad._path))
    engine::Debug::LogError("[SP_UI_GroupIntro_IntroScene] The scene '" + sceneToLoad._path + "' cannot be loaded");
}

ENGINE_REGISTER(SP_UI_GroupIntro_IntroScene)

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
