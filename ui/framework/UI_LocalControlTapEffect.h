#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/UI_ButtonHandler.h"

namespace engine {
class Reflector;
}  // namespace engine

// Scales a control up while it is held: the animator bool "Scaled" follows its handler's
// pointer down and up.
class UI_LocalControlTapEffect : public engine::Behaviour {
  ENGINE_TYPE(UI_LocalControlTapEffect, engine::Behaviour)

 public:
  static constexpr const char* ANIM_BOOL_PRESSED = "Scaled";

  static void Reflect(engine::Reflector& r);

  engine::Ref<UI_ButtonHandler> buttonHandler;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnPointerDown();
  void OnPointerUp();

  engine::Ref<engine::Animator> buttonAnimator;
};
