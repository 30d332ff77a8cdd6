#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;
class RectTransform;

// An element the player works: it follows the pointer over it and pressed on it, and takes
// input only while it and the canvas groups above it are interactable.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  ENGINE_TYPE(Selectable, Behaviour)
  static void Reflect(Reflector& r);

  bool interactable = true;
  Ref<Graphic> targetGraphic;

  bool IsInteractable() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  bool hasSelection() const { return selected_; }
  RectTransform* rectTransform() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(PointerEventData* eventData) override;
  void OnDeselect(PointerEventData* eventData) override;

 protected:
  void OnDisable() override;

 private:
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool selected_ = false;
};

// A push button: a click released over it raises its click event while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  ENGINE_TYPE(Button, Selectable)
  static void Reflect(Reflector& r);

  Event<> onClick;
  void OnPointerClick(PointerEventData& eventData) override;
};

class ToggleGroup;

// An on/off switch; a click flips it. In a group, switching one on switches the others off.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  ENGINE_TYPE(Toggle, Selectable)
  static void Reflect(Reflector& r);

  Ref<Graphic> graphic;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const;
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  bool isOn_ = true;
  Ref<ToggleGroup> group_;
};

class ToggleGroup : public Behaviour {
 public:
  ENGINE_TYPE(ToggleGroup, Behaviour)
  static void Reflect(Reflector& r);

  bool allowSwitchOff = false;

  void NotifyToggleOn(Toggle* toggle, bool notify = true);
  bool AnyTogglesOn() const;
  void SetAllTogglesOff(bool notify = true);
  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
