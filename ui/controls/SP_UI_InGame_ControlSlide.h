#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "traps/base/MsgEvt.h"
#include "ui/controls/SP_UI_InGame_Control.h"

class UI_ButtonHandler;

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The spring slider: pulling the knob down compresses the control's springs; let go, it springs
// back. It sends the spring state every frame from its first frame on.
class SP_UI_InGame_ControlSlide : public SP_UI_InGame_Control {
  ENGINE_TYPE(SP_UI_InGame_ControlSlide, SP_UI_InGame_Control)

 public:
  static void Reflect(engine::Reflector& r);

  static constexpr float UI_INTERP_SPEED = 10.0f;
  static constexpr float UI_ALPHA_SPEED = 6.0f;

  void Initialise(int initialState) override;
  void OnStartSliding();
  void OnDragSlider();
  void OnReleaseSlider();

  engine::Ref<UI_ButtonHandler> buttonHandler;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::RectTransform> sliderRect;
  float minY = 0.0f;
  float maxY = 0.0f;
  float normalizedValueRelease = 0.0f;
  engine::Ref<engine::Image> fillImage;
  float initialAlpha = 1.0f;
  float lowFillValue = 0.15f;
  float midFillValue = 0.5f;
  int16_t lastSeqNumber = 0;
  bool released = true;
  MsgEvtSpringManipulated lastSpringStateMsg;
  engine::Ref<LevelControls> levelControls;

 protected:
  void Start() override;
  void Update() override;

 private:
  void GetClampValues();
  void OnSpringCompressed(float value);
  void SendInput();
  void SetFillAlpha();
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
