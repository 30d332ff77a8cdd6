#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Reflector;
}  // namespace engine

namespace Tolvan {
class FadeUI;
}

namespace Tolvan::Blorins::BlorinsWorld {

// The icon and hint of a level that the player can turn around.
class CameraRotateUI : public engine::Behaviour {
  ENGINE_TYPE(CameraRotateUI, engine::Behaviour)

  static constexpr const char* ANIM_BOOL_ENABLED = "Enabled";

  static void Reflect(engine::Reflector& r);

  CameraRotateUI();
  ~CameraRotateUI() override;

  void SetIconActive(bool active);
  void SetTutorialActive(bool active);

  engine::Ref<FadeUI> cameraRotateUI;
  engine::Ref<engine::Animator> cameraRotateTutorial;

 protected:
  void OnEnable() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
