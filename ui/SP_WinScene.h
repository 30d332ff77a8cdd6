#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "level/WinScene.h"

namespace engine {
class Animator;
}

namespace Tolvan::Blorins::BlorinsWorld {

// The single-player win scene: rescued creatures in front, dead ones behind, and the rescued seeds
// dancing in their places; the end buttons get the input back.
class SP_WinScene : public WinScene {
  ENGINE_TYPE(SP_WinScene, WinScene)

  static constexpr const char* ANIM_BOOL_DANCING = "dancing";
  static constexpr const char* ANIM_TRIGGER_APPEAR = "appear";
  static constexpr const char* ANIM_TRIGGER_HURRAY = "hurray";

  static void Reflect(engine::Reflector& r);

  SP_WinScene();
  ~SP_WinScene() override;

  void Show() override;
  std::vector<BlorinSkin> GetBlorinSkins() override;
  int GetNumFrontSlots() override;
  engine::SceneObject* CreateProceduralBlorin(const BlorinSkin& blorinSkin, int index) override;
  engine::SceneObject* GetFrontProceduralBlorin(const BlorinSkin& blorinSkin, int slot) override;
  engine::SceneObject* GetBackProceduralBlorin(const BlorinSkin& blorinSkin) override;
  virtual void PrepareSeedSlots(int rescuedSeeds);

  bool showSeeds = true;
  engine::Ref<engine::Transform> seedSlots1Parent;
  engine::Ref<engine::Transform> seedSlots2Parent;
  engine::Ref<engine::Transform> seedSlots3Parent;
  float minSeedJumpingFreq = 2.0f;
  float maxSeedJumpingFreq = 5.0f;
  std::vector<engine::Ref<engine::Animator>> spawnedSeedAnimators;

 protected:
  void OnEnable() override;

 private:
  engine::Routine CoHandleSeedJumping();
};

}  // namespace Tolvan::Blorins::BlorinsWorld
