#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {
class LevelControls;
}

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The base of every trap widget: it turns touches into control-event records for the control at
// controlIdx and hands them to the level's control registry.
class SP_UI_InGame_Control : public engine::Behaviour {
  ENGINE_TYPE(SP_UI_InGame_Control, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  // Called once by the panel right after the widget was made and controlIdx set; the base tints
  // the coloured images in the control's player colour.
  virtual void Initialise(int initialState);

  int16_t controlIdx = 0;
  std::vector<engine::Ref<engine::Image>> coloredImages;

 protected:
  // The level's control registry; none outside a level.
  static LevelControls* Registry();
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
