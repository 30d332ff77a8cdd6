#pragma once
#include "engine/core/Ref.h"
#include "level/ScoreScene.h"

namespace engine {
class AudioClip;
}

namespace Tolvan::Blorins::BlorinsWorld {

// The world's win scene, on the root of its template; the win substate shows it once the level
// is won, with the world's win song.
class WinScene : public ScoreScene {
  ENGINE_TYPE(WinScene, ScoreScene)

  static void Reflect(engine::Reflector& r);

  WinScene();
  ~WinScene() override;

  void Show() override;
  void PrepareBlorinSlots(const std::vector<BlorinSkin>& skins) override;
  virtual engine::SceneObject* GetFrontProceduralBlorin(const BlorinSkin& blorinSkin, int slot) = 0;
  virtual engine::SceneObject* GetBackProceduralBlorin(const BlorinSkin& blorinSkin) = 0;

  engine::Ref<engine::AudioClip> winSfx;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
