/*
 * Declares the common base of the customisation lists: it holds the creature being edited and the
 * button group, and drives the limit indicators from LateUpdate. Derived lists read blorin when
 * they fill themselves or handle a press.
 */
#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "genome/BlorinMenu.h"
#include "ui/framework/UI_ScrollViewBase.h"
#include "ui/framework/UI_ToggleGroup.h"

namespace engine {
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// A vertical list of customisation buttons, with indicators that more lies above or below.
class SP_UI_ScrollViewCustomize : public Tolvan::UI::UI_ScrollViewBase {
  ENGINE_TYPE(SP_UI_ScrollViewCustomize, Tolvan::UI::UI_ScrollViewBase)

 public:
  static constexpr const char* ANIM_BOOL_ENABLED = "Enabled";
  // In world units; an overhang of exactly this much does not yet count.
  static constexpr float LIMITS_TOLERANCE = 1.0f;

  static void Reflect(engine::Reflector& r);

  void SetContentSize();
  bool IsOverTopLimit();
  bool IsUnderBottomLimit();
  // Only stores the creature, which may be null; the base rebuilds nothing, so a list must be
  // filled again to match it.
  virtual void SetBlorin(BlorinHub* creature) { blorin = creature; }
  BlorinHub* GetBlorin() const { return blorin.get(); }

 protected:
  void LateUpdate() override;

  engine::Ref<Tolvan::UI::UI_ToggleGroup> scrollButtonGroup;
  engine::Ref<BlorinHub> blorin;

 private:
  engine::Ref<engine::Animator> topLimitAnimator;
  engine::Ref<engine::Animator> bottomLimitAnimator;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
