/*
 * Declares the level-select button, which adds a level number, seed icons, a perfect badge and two
 * animator flags to the common button. The owning screen calls the public setters, while the press
 * flag follows the pointer.
 */
#pragma once
#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "framework/core/CompGetter.h"
#include "progress/WorldServer.h"
#include "ui/framework/UI_Button.h"

namespace Tolvan::Blorins::BlorinsWorld::UI {

// One level of the level select: its number, the seeds earned and the perfect badge.
class SP_UI_LevelSelectButton : public Tolvan::UI::UI_Button {
  ENGINE_TYPE(SP_UI_LevelSelectButton, Tolvan::UI::UI_Button)

 public:
  static constexpr const char* ANIM_BOOL_BOUNCE = "Bounce";
  static constexpr const char* ANIM_BOOL_PRESSED = "Pressed";

  static void Reflect(engine::Reflector& r);

  void AddButtonListener(WorldServer* world);
  // Static, so that the special worlds' buttons can start a level of their choice without using
  // their own levelIndex.
  static void OnLevelSelected(WorldServer* world, std::int32_t levelIndex);
  void SetSeedsActive(int count);
  void SetPerfectActive(bool active);
  void SetAnimationActive(bool active);

  void OnPointerDown() override;
  void OnPointerUp() override;

 protected:
  void Awake() override;

 private:
  void SetPressedAnimation(bool pressed);

  // Counts from 0; it decides both the label and the level a click starts.
  int levelIndex = 0;
  engine::Ref<engine::Transform> seedsParent;
  engine::Ref<engine::SceneObject> perfectImage;
  CompGetter<engine::Animator> _buttonAnimator;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::UI
