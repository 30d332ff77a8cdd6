#pragma once
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/data/Asset.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/core/CompGetter.h"
#include "framework/services/AudioManager.h"
#include "ui/framework/UI_ButtonHandler.h"
#include "ui/framework/UI_Element.h"

namespace Tolvan::UI {

// The framework button: released, pressed or disabled, as a push button or a toggle. It takes its
// pointer input from the UI_ButtonHandler on its object, blends its colours every frame toward
// those of its state in real time, plays its sound on click and raises down, up and click events.
class UI_Button : public UI_Element {
  ENGINE_TYPE(UI_Button, UI_Element)

 public:
  enum class ButtonType { Button = 0, Toggle = 1 };
  enum class ButtonState { Released = 0, Pressed = 1, Disabled = 2 };
  using OnButtonInput = engine::Event<UI_Button*>::Function;

  static constexpr const char* ANIM_BOOL_ENABLED = "Enabled";
  static constexpr const char* ANIM_TRIGGER_TRIGGER = "Trigger";
  static constexpr const char* ANIM_FLOAT_SPEED = "Speed";

  static void Reflect(engine::Reflector& r);

  engine::Event<UI_Button*> onButtonDown;
  engine::Event<UI_Button*> onButtonUp;
  engine::Event<UI_Button*> onClickEvent;

  UI_ButtonHandler* buttonHandler() { return _buttonHandler.Get(this); }
  engine::Button* button() { return _button.Get(this); }
  AudioPlayer* audioPlayer() { return _audioPlayer.Get(this); }
  engine::Animator* effectAnimator();

  ButtonState GetButtonState() const { return buttonState; }
  bool GetPressing() const { return pressing; }
  ButtonType GetButtonType() const { return buttonType; }
  void SetButtonType(ButtonType type) { buttonType = type; }
  void SetButtonAction(std::function<void()> action);
  void SetDisabled();
  void SetEnabled();
  void SetReleased();
  void SetPressed();
  void TogglePressed();
  void PlayButtonSound();
  void StopButtonSound();
  void SetEffectActive(bool active);
  void TriggerEffectOnce();
  void SetEffectSpeed(float speed);
  void SetBackgroundColor(glm::vec4 color, bool lerp, bool disabled);
  void SetContentColor(glm::vec4 color, bool lerp, bool disabled);

  virtual void OnPointerDown();
  virtual void OnPointerUp();
  virtual void OnPointerClick();

  ButtonType buttonType = ButtonType::Button;
  ButtonState buttonState = ButtonState::Released;
  float interpolationSpeed = 20.0f;
  engine::Ref<engine::Image> effect;
  engine::Ref<engine::AudioClip> buttonSound;
  glm::vec4 colorToRemove{0.0f, 0.0f, 0.0f, 0.1f};
  bool pressing = false;

 protected:
  std::shared_ptr<UI_ElementColors> CopyColorScheme(const UI_ElementColors& scheme) override;
  std::shared_ptr<UI_ElementColors> GenerateColorScheme() override;
  void RefreshColors() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The blend factor of this frame, on unscaled time so that buttons animate while paused.
  float BlendFactor() const;
  bool Interactable();

 private:
  void Subscribe(bool add);

  CompGetter<UI_ButtonHandler> _buttonHandler;
  CompGetter<engine::Button> _button;
  CompGetter<AudioPlayer> _audioPlayer;
  engine::Ref<engine::Animator> _effectAnimator;
  bool _effectAnimatorLooked = false;
};

}  // namespace Tolvan::UI
