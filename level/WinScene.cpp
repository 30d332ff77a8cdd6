#include "level/WinScene.h"

#include "engine/core/SceneObject.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(WinScene)

void WinScene::Show() {
  _shown = true;
  sceneObject()->SetActive(true);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
