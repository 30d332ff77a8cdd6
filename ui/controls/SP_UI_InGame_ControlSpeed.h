#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "ui/controls/SP_UI_InGame_Control.h"
#include "ui/controls/TextureOffsetAnimUI.h"

class UI_ButtonHandler;

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The speed slider: up turns the control's wheels one way, down the other; let go, it eases back
// to rest. It sends the turn every frame, held or not.
class SP_UI_InGame_ControlSpeed : public SP_UI_InGame_Control {
  ENGINE_TYPE(SP_UI_InGame_ControlSpeed, SP_UI_InGame_Control)

 public:
  static void Reflect(engine::Reflector& r);

  static constexpr float UI_INTERP_SPEED = 10.0f;
  static constexpr float UI_ARROWS_SPEED = 2.0f;
  static constexpr float UI_ALPHA_SPEED = 12.0f;

  void Initialise(int initialState) override;
  void OnStartSliding();
  void OnDragSlider();
  void OnReleaseSlider();

  engine::Ref<UI_ButtonHandler> buttonHandler;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::RectTransform> sliderRect;
  float minY = 0.0f;
  float maxY = 0.0f;
  engine::Ref<engine::Transform> arrowsPatternTransform;
  engine::Ref<TextureOffsetAnimUI> arrowsPanner;
  engine::Ref<engine::CanvasGroup> arrowsFade;
  float speedMultiplier = 300.0f;
  int16_t lastSeqNumber = 0;
  bool released = true;
  float normalizedValueRelease = 0.0f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void GetClampValues();
  void SetArrowsPannerSpeed();
  void SendInput();
  float Value() const;
  void SetValue(float value);
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
