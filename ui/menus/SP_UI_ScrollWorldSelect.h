#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/UI_ScrollViewBase.h"

namespace Tolvan::Blorins::BlorinsWorld::UI {

class SP_UI_ScreenWorldSelectItem;

// The world carousel: the card nearest the middle of the screen is full size, opaque, animated and
// clickable; the others shrink and fade as they move away.
class SP_UI_ScrollWorldSelect : public Tolvan::UI::UI_ScrollViewBase {
  ENGINE_TYPE(SP_UI_ScrollWorldSelect, Tolvan::UI::UI_ScrollViewBase)

 public:
  static void Reflect(engine::Reflector& r);

  const std::vector<engine::Ref<SP_UI_ScreenWorldSelectItem>>& GetWorldSelectImages() const { return worldSelectImages; }
  // 1 with the card's centre in the middle of the screen, 0 at `distance` pixels away, below 0
  // further out.
  static float Proximity(float cardScreenX, float distance);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  float inactiveScale = 0.6f;
  float activeScale = 1.4f;
  std::vector<engine::Ref<SP_UI_ScreenWorldSelectItem>> worldSelectImages;
  float scaleFactor = 1.0f;
  float distance = 0.0f;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::UI
