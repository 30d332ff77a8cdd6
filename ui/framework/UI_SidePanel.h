#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/CompGetter.h"
#include "ui/framework/UI_ButtonHandler.h"
#include "ui/framework/UI_SwipeVectors.h"

namespace engine {
class Reflector;
}

namespace Tolvan::UI {

// A drawer on one edge of the screen, slid by its rectangle's pivot: it follows a drag on its touch
// area, opens or closes on a long enough swipe or a tap on its flap, and otherwise glides to rest.
class UI_SidePanel : public engine::Behaviour {
  ENGINE_TYPE(UI_SidePanel, engine::Behaviour)

 public:
  enum class PanelSide : std::int32_t { Left = 0, Right = 1, Bottom = 2, Top = 3 };
  using OnSidePanelDelegate = engine::Event<bool>;

  static void Reflect(engine::Reflector& r);

  bool IsOpen() const { return open; }
  void SetOpen(bool wish);
  void ToggleOpen();
  void ForceOpen(bool value);
  void SetPivot(float value);
  float GetPivot();
  void OnDrag(float distance);
  void OnButtonUp(float distance);
  void OnFlapButtonClick();

  OnSidePanelDelegate onSidePanelToggled;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool Horizontal() const { return panelSide == PanelSide::Left || panelSide == PanelSide::Right; }
  // Left and Bottom rest at 1 closed and 0 open; Right and Top the other way round.
  bool ClosesAtOne() const { return panelSide == PanelSide::Left || panelSide == PanelSide::Bottom; }
  float RestPivot(bool isOpen) const;
  void Subscribe(bool add);
  engine::RectTransform* rectTransform() { return _rectTransform.Get(this); }

  CompGetter<engine::RectTransform> _rectTransform;
  PanelSide panelSide = PanelSide::Left;
  engine::Ref<UI_SwipeVectors> touchArea;
  engine::Ref<UI_ButtonHandler> flapButtonArea;
  float distanceToOpen = 200.0f;
  float interpolationSpeed = 10.0f;
  float panelWidth = 0.0f;
  float scaleFactor = 1.0f;
  bool open = false;
  // The frame in which the last drag ended: a release over the flap then is not a tap on it.
  long dragEndFrame = -1;
};

}  // namespace Tolvan::UI
