#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Reflector;
}

class UI_ButtonHandler;

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The in-level touch screen: a full-screen, invisible tap area over the level. The rotating level
// reads the area's pointer to turn the camera.
class SP_UI_TouchScreen : public engine::Behaviour {
  ENGINE_TYPE(SP_UI_TouchScreen, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  SP_UI_TouchScreen();
  ~SP_UI_TouchScreen() override;

  bool allowTouch = true;
  engine::Ref<UI_ButtonHandler> touchArea;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
