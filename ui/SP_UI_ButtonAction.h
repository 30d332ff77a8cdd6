#pragma once
#include "engine/core/Behaviour.h"
#include "framework/core/CompGetter.h"
#include "ui/framework/UI_Button.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// A component beside a UI_Button that carries the button's clicks to the screen it serves: scene
// data cannot bind a click to a method, so each kind of button names its choice in a subclass.
class SP_UI_ButtonAction : public engine::Behaviour {
  ENGINE_TYPE(SP_UI_ButtonAction, engine::Behaviour)

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // A click the button accepted; a toggle's state is already the new one.
  virtual void OnClicked(Tolvan::UI::UI_Button& button) = 0;
  // The component of type T in the button's parents, or a warning naming what is missing.
  template <class T>
  T* Target(const char* what) {
    T* target = GetComponentInParent<T>();
    if (!target) WarnMissing(what);
    return target;
  }

 private:
  void Clicked(Tolvan::UI::UI_Button* button);
  void WarnMissing(const char* what) const;

  CompGetter<Tolvan::UI::UI_Button> _button;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
