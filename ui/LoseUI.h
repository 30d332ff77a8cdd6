#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Tolvan::Blorins::BlorinsWorld {

// The lose screen, switched on by the UI root when the level is lost.
class LoseUI : public engine::Behaviour {
  ENGINE_TYPE(LoseUI, engine::Behaviour)

  // Takes the level number from the session.
  void SetText();

  // The level index + 1.
  std::int32_t levelNumber = 0;

 protected:
  void OnEnable() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
