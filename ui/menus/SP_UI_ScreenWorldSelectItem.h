/*
 * Declares the carousel card, whose state has two sources. The card itself sets what depends on
 * progress, namely the lock, sticker colour and texts, while the carousel drives what depends on
 * position through the public members: scale, fade, arrows, animator flag and button.
 */
#pragma once
#include <glm/vec4.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/core/CompGetter.h"
#include "progress/WorldServer.h"
#include "ui/framework/UI_Arrows.h"
#include "ui/framework/UI_ScreenBase.h"

namespace Tolvan::Blorins::BlorinsWorld::UI {

class SP_UI_ScrollWorldSelect;

// One world card of the carousel: the world's progress, its seed price and lock, and the way to
// the world's level select.
class SP_UI_ScreenWorldSelectItem : public engine::Behaviour {
  ENGINE_TYPE(SP_UI_ScreenWorldSelectItem, engine::Behaviour)

 public:
  // Animator parameter that the carousel sets on each card, true only for the one close to the
  // middle.
  static constexpr const char* ANIM_BOOL_ACTIVE = "Active";

  static void Reflect(engine::Reflector& r);

  void OnButtonPressed();
  void SetButtonInteractable(bool interactable);
  void SetArrowsActive();

  engine::Ref<engine::Image> stickerImage;
  engine::Ref<UI_Arrows> arrows;
  engine::Ref<engine::Animator> animator;
  // The carousel writes its alpha; its first two children are the open and locked views.
  engine::Ref<engine::CanvasGroup> toFade;
  engine::Ref<engine::Text> stats;
  glm::vec4 lockedWorldColor{0.5f, 0.5f, 0.5f, 1.0f};
  engine::Ref<engine::Text> seedsToUnlockText;
  engine::Ref<Tolvan::UI::UI_ScreenBase> destinationScreen;
  engine::Ref<WorldServer> world;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void SetText();

  CompGetter<SP_UI_ScrollWorldSelect> _scrollWorldSelect;
  CompGetter<engine::Button> _button;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::UI
