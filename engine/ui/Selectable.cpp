/*
 * Tracks the pointer and selection state of UI controls and turns left clicks into button events
 * or toggle changes. A toggle's changes go through Set, which applies the group's rule, updates
 * the check mark's alpha and then tells the group and the listeners. Toggles register with their
 * group on enabling and leave it on disabling, so the group's decisions rest on registered
 * toggles.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER(Selectable)
ENGINE_REGISTER(Button)
ENGINE_REGISTER(Toggle)
ENGINE_REGISTER(ToggleGroup)

void Selectable::Reflect(Reflector& r) {
  r.Field("interactable", &Selectable::interactable);
  r.Field("targetGraphic", &Selectable::targetGraphic);
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(sceneObject()); }

RectTransform* Selectable::rectTransform() const { return GetComponent<RectTransform>(); }

void Selectable::OnPointerDown(PointerEventData&) {
  // Only the press depends on being interactable; the release always clears the flag, so it cannot
  // stick when the control is locked in between.
  if (IsInteractable()) pointerDown_ = true;
}
void Selectable::OnPointerUp(PointerEventData&) { pointerDown_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }
void Selectable::OnSelect(PointerEventData*) { selected_ = true; }
void Selectable::OnDeselect(PointerEventData*) { selected_ = false; }

void Selectable::OnDisable() {
  // A disabled component is passed over when events are sent, so it would miss the release or exit
  // that clears these flags.
  pointerInside_ = pointerDown_ = selected_ = false;
  Behaviour::OnDisable();
}

void Button::Reflect(Reflector& r) { Selectable::Reflect(r); }

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Raise();
}

void Toggle::Reflect(Reflector& r) {
  Selectable::Reflect(r);
  r.Field("isOn", &Toggle::isOn_);
  r.Field("graphic", &Toggle::graphic);
  r.Field("group", &Toggle::group_);
}

ToggleGroup* Toggle::group() const { return group_.get(); }

// An inactive toggle only stores the group here, and OnEnable registers it later. One that is
// already on switches the new group's others off.
void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->Unregister(this);
  group_ = group;
  if (group && isActiveAndEnabled()) {
    group->Register(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.get()) {
    g->Register(this);
    // The others go off without events, since enabling is not a change of this toggle's value.
    if (isOn_) g->NotifyToggleOn(this, false);
  }
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.get()) g->Unregister(this);
  Selectable::OnDisable();
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.get();
  // The last one on in a group that must keep one stays on.
  if (!on && g && isActiveAndEnabled() && !g->allowSwitchOff) {
    bool othersOn = false;
    for (auto& t : g->toggles_)
      if (t && t.get() != this && t->isOn_) othersOn = true;
    // Refused before anything is written: with A on and B off, switching A off changes no state
    // and raises no event.
    if (!othersOn) return;
  }
  isOn_ = on;
  if (auto* check = graphic.get()) check->color.a = on ? 1.0f : 0.0f;
  // The group goes first, so the others are already off when this toggle's listeners hear of the
  // change.
  if (on && g && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
  if (notify) onValueChanged.Raise(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void ToggleGroup::Reflect(Reflector& r) { r.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

void ToggleGroup::Register(Toggle* toggle) {
  // SetGroup and OnEnable can both register the same toggle; a second entry is not added.
  for (auto& t : toggles_)
    if (t.get() == toggle) return;
  toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  // Walks a copy because a listener may enable, disable or regroup toggles, which alters toggles_
  // during the loop.
  for (auto& t : std::vector<Ref<Toggle>>(toggles_)) {
    if (!t || t.get() == toggle || !t->isOn_) continue;
    t->isOn_ = false;
    if (auto* check = t->graphic.get()) check->color.a = 0.0f;
    if (notify) t->onValueChanged.Raise(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  for (auto& t : toggles_)
    if (t && t->isOn_) return true;
  return false;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool keep = allowSwitchOff;
  // Without this, Set would refuse to switch off the last toggle that is on.
  allowSwitchOff = true;
  for (auto& t : std::vector<Ref<Toggle>>(toggles_))
    if (t) t->Set(false, notify);
  allowSwitchOff = keep;
}

}  // namespace engine
