/*
 * Drives a button's look and its events from pointer input. The handler's events set the pressing
 * flag and the button state, and Update blends the graphics towards the colours which that state
 * selects from the scheme. RefreshColors is the direct route, which sets colours without blending.
 * Handlers are attached only while the component is enabled, and a disabled state survives being
 * switched off and on again.
 */
#include "ui/framework/UI_Button.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/services/AudioManager.h"
#include "ui/framework/UI_ButtonHandler.h"

namespace Tolvan::UI {

namespace {
using Colors = UI_ElementColors::UIElementColors;

// At t = 0.2 a channel going from 1 to 0 becomes 0.8, then 0.64 on the next call, so the approach
// slows down near the target.
glm::vec4 Blend(glm::vec4 from, glm::vec4 to, float t) { return from + (to - from) * t; }

void BlendGraphic(const engine::Ref<engine::Graphic>& graphic, glm::vec4 target, float t) {
  if (!graphic) return;
  graphic->color = Blend(graphic->color, target, t);
  graphic->SetVerticesDirty();
}
}  // namespace

void UI_Button::Reflect(engine::Reflector& r) {
  UI_Element::Reflect(r);
  r.Field("buttonType", &UI_Button::buttonType);
  r.Field("buttonState", &UI_Button::buttonState);
  r.Field("interpolationSpeed", &UI_Button::interpolationSpeed);
  r.Field("effect", &UI_Button::effect);
  r.Field("buttonSound", &UI_Button::buttonSound);
  r.Field("colorToRemove", &UI_Button::colorToRemove);
}

engine::Animator* UI_Button::effectAnimator() {
  // The lookup counts as done only once an effect exists, so an effect assigned later is still
  // found. After that the result is kept, even if there was no animator.
  if (!_effectAnimatorLooked && effect) {
    _effectAnimator = effect->GetComponent<engine::Animator>();
    _effectAnimatorLooked = true;
  }
  return _effectAnimator.get();
}

std::shared_ptr<UI_ElementColors> UI_Button::CopyColorScheme(const UI_ElementColors& scheme) {
  auto copy = std::make_shared<UI_ButtonColors>();
  // A scheme of another type is not an error: the result is then a button scheme with its default
  // colours.
  if (auto* source = dynamic_cast<const UI_ButtonColors*>(&scheme)) {
    copy->baseColors = source->baseColors;
    copy->shadowColor = source->shadowColor;
    copy->buttonPressingColors = source->buttonPressingColors;
    copy->buttonPressedColors = source->buttonPressedColors;
    copy->buttonDisabledColors = source->buttonDisabledColors;
    copy->effectColor = source->effectColor;
  }
  return copy;
}

// Derives a full scheme from the colours the graphics have now, so it should run before a state
// has tinted them. Parts that are not assigned keep the scheme's defaults.
std::shared_ptr<UI_ElementColors> UI_Button::GenerateColorScheme() {
  auto scheme = std::make_shared<UI_ButtonColors>();
  const glm::vec4 r = colorToRemove;
  auto fill = [&](const engine::Ref<engine::Graphic>& graphic, glm::vec4 Colors::*member) {
    if (!graphic) return;
    const glm::vec4 c = graphic->color;
    scheme->baseColors.*member = c;
    // With a channel at 0.8 and 0.1 to remove, pressing and pressed get 0.7 and disabled gets 0.6.
    // The alpha channel is reduced in the same way.
    scheme->buttonPressingColors.*member = c - r;
    scheme->buttonPressedColors.*member = c - r;
    scheme->buttonDisabledColors.*member = c - 2.0f * r;
  };
  fill(background, &Colors::backgroundColor);
  fill(content, &Colors::contentColor);
  fill(outline, &Colors::outlineColor);
  if (!shadows.empty() && shadows.front()) scheme->shadowColor = shadows.front()->effectColor;
  if (effect) scheme->effectColor = effect->color;
  return scheme;
}

void UI_Button::RefreshColors() {
  UI_Element::RefreshColors();
  auto* scheme = dynamic_cast<UI_ButtonColors*>(colorSchemeToUse.get());
  if (!scheme) return;
  if (effect) {
    effect->color = scheme->effectColor;
    effect->SetVerticesDirty();
  }
  // The disabled colours go on last, over what the base class has set.
  if (buttonState == ButtonState::Disabled) {
    SetColor(background, scheme->buttonDisabledColors.backgroundColor);
    SetColor(content, scheme->buttonDisabledColors.contentColor);
    SetColor(outline, scheme->buttonDisabledColors.outlineColor);
  }
}

void UI_Button::Subscribe(bool add) {
  UI_ButtonHandler* handler = buttonHandler();
  if (!handler) return;
  // Removing before adding makes repeated calls harmless: a handler is never attached twice, and
  // Subscribe(false) simply stops after this part.
  handler->onPointerDownEvent.Remove(this, &UI_Button::OnPointerDown);
  handler->onPointerUpEvent.Remove(this, &UI_Button::OnPointerUp);
  handler->onPointerClickEvent.Remove(this, &UI_Button::OnPointerClick);
  if (!add) return;
  handler->onPointerDownEvent.Add(this, &UI_Button::OnPointerDown);
  handler->onPointerUpEvent.Add(this, &UI_Button::OnPointerUp);
  handler->onPointerClickEvent.Add(this, &UI_Button::OnPointerClick);
}

void UI_Button::OnEnable() {
  UI_Element::OnEnable();
  Subscribe(true);
  if (buttonState == ButtonState::Disabled) {
    // Applies the state to the engine button as well, which matters when the state came from scene
    // data.
    SetDisabled();
  } else {
    pressing = false;
    // A toggle that was pressed comes back released after the object is re-enabled.
    buttonState = ButtonState::Released;
  }
  RefreshColors();
}

void UI_Button::OnDisable() {
  UI_Element::OnDisable();
  // No pointer-up arrives once the handlers are gone, so the flag has to be cleared here.
  pressing = false;
  Subscribe(false);
}

float UI_Button::BlendFactor() const {
  // Unscaled time keeps the blend running while the game is paused. At speed 10 and a 0.02 second
  // frame the factor is 0.2; the cap of 1 stops a long frame from overshooting the target.
  return std::min(engine::Time::unscaledDeltaTime() * interpolationSpeed, 1.0f);
}

void UI_Button::Update() {
  UI_Element::Update();
  auto* scheme = dynamic_cast<UI_ButtonColors*>(colorSchemeToUse.get());
  if (!scheme) return;
  const Colors* graphics = &scheme->baseColors;
  glm::vec4 shadowTarget = scheme->shadowColor;
  glm::vec4 effectTarget = scheme->effectColor;
  // The order sets the priority: a finger held down wins over the stored state. The shadow fades
  // out in all three cases, the effect only when disabled.
  if (pressing) {
    graphics = &scheme->buttonPressingColors;
    shadowTarget = glm::vec4(0.0f);
  } else if (buttonState == ButtonState::Pressed) {
    graphics = &scheme->buttonPressedColors;
    shadowTarget = glm::vec4(0.0f);
  } else if (buttonState == ButtonState::Disabled) {
    graphics = &scheme->buttonDisabledColors;
    shadowTarget = glm::vec4(0.0f);
    effectTarget = glm::vec4(0.0f);
  }
  const float t = BlendFactor();
  BlendGraphic(content, graphics->contentColor, t);
  BlendGraphic(background, graphics->backgroundColor, t);
  BlendGraphic(outline, graphics->outlineColor, t);
  for (auto& s : shadows)
    if (s) s->effectColor = Blend(s->effectColor, shadowTarget, t);
  if (effect) {
    effect->color = Blend(effect->color, effectTarget, t);
    effect->SetVerticesDirty();
  }
}

bool UI_Button::Interactable() {
  engine::Button* b = button();
  // An object without an engine button counts as interactable, so the pointer handlers still work
  // there.
  return !b || b->interactable;
}

void UI_Button::SetButtonAction(std::function<void()> action) {
  if (engine::Button* b = button()) b->onClick.Add(static_cast<const engine::Object*>(this), std::move(action));
}

void UI_Button::SetDisabled() {
  buttonState = ButtonState::Disabled;
  if (engine::Button* b = button()) b->interactable = false;
}

void UI_Button::SetEnabled() {
  buttonState = ButtonState::Released;
  if (engine::Button* b = button()) b->interactable = true;
}

void UI_Button::SetReleased() {
  // A disabled button ignores this call; SetEnabled is the way back to Released.
  if (buttonState == ButtonState::Disabled) return;
  pressing = false;
  buttonState = ButtonState::Released;
}

void UI_Button::SetPressed() {
  if (buttonState != ButtonState::Disabled) buttonState = ButtonState::Pressed;
}

// Flips between the two states; a disabled button matches neither branch and stays disabled.
void UI_Button::TogglePressed() {
  if (buttonState == ButtonState::Released)
    buttonState = ButtonState::Pressed;
  else if (buttonState == ButtonState::Pressed)
    buttonState = ButtonState::Released;
}

void UI_Button::PlayButtonSound() {
  if (AudioPlayer* player = audioPlayer()) player->PlayAudioClip(buttonSound.get());
}

void UI_Button::StopButtonSound() {
  if (AudioPlayer* player = audioPlayer()) player->StopAudioClip(buttonSound.get());
}

void UI_Button::SetEffectActive(bool active) {
  if (engine::Animator* a = effectAnimator()) a->SetBool(ANIM_BOOL_ENABLED, active);
}

void UI_Button::TriggerEffectOnce() {
  if (engine::Animator* a = effectAnimator()) a->SetTrigger(ANIM_TRIGGER_TRIGGER);
}

void UI_Button::SetEffectSpeed(float speed) {
  if (engine::Animator* a = effectAnimator()) a->SetFloat(ANIM_FLOAT_SPEED, speed);
}

// Changes the scheme, not the graphic. With lerp the next updates blend towards the new colour;
// without it RefreshColors applies the scheme at once. The disabled colour is left alone unless
// asked for.
void UI_Button::SetBackgroundColor(glm::vec4 color, bool lerp, bool disabled) {
  auto* scheme = dynamic_cast<UI_ButtonColors*>(colorSchemeToUse.get());
  if (!scheme) return;
  const glm::vec4 c = Opaque(color, scheme->baseColors.backgroundColor.a);
  scheme->baseColors.backgroundColor = c;
  scheme->buttonPressingColors.backgroundColor = c - colorToRemove;
  // The pressed state takes the full new colour here, while GenerateColorScheme darkens it.
  scheme->buttonPressedColors.backgroundColor = c;
  if (disabled) scheme->buttonDisabledColors.backgroundColor = c - colorToRemove;
  if (!lerp) RefreshColors();
}

void UI_Button::SetContentColor(glm::vec4 color, bool lerp, bool disabled) {
  auto* scheme = dynamic_cast<UI_ButtonColors*>(colorSchemeToUse.get());
  if (!scheme) return;
  const glm::vec4 c = Opaque(color, scheme->baseColors.contentColor.a);
  scheme->baseColors.contentColor = c;
  scheme->buttonPressingColors.contentColor = c - colorToRemove;
  scheme->buttonPressedColors.contentColor = c;
  if (disabled) scheme->buttonDisabledColors.contentColor = c - colorToRemove;
  if (!lerp) RefreshColors();
}

void UI_Button::OnPointerDown() {
  // The check comes first, so a button that is not interactable neither changes its look nor
  // raises the event.
  if (!Interactable()) return;
  pressing = true;
  onButtonDown.Raise(this);
}

void UI_Button::OnPointerUp() {
  if (!Interactable()) return;
  pressing = false;
  onButtonUp.Raise(this);
}

void UI_Button::OnPointerClick() {
  if (!Interactable()) return;
  // A toggle keeps its new state after the click, while other types always end up released, even
  // if SetPressed was called before.
  if (buttonType == ButtonType::Toggle) {
    TogglePressed();
  } else if (buttonState != ButtonState::Disabled) {
    pressing = false;
    buttonState = ButtonState::Released;
  }
  PlayButtonSound();
  // Raised last, so listeners see the state that results from the click.
  onClickEvent.Raise(this);
}

ENGINE_REGISTER(UI_Button)

}  // namespace Tolvan::UI
