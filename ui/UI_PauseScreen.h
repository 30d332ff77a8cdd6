#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Localize.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The pause screen's level number.
class UI_PauseScreen : public engine::Behaviour {
  ENGINE_TYPE(UI_PauseScreen, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  static constexpr const char* PARAM_LEVEL = "num_level";

  void SetLevelText(int level);

  engine::Ref<engine::LocalizationParams> textLocalize;

 protected:
  // Shows the session's level, counted from 1.
  void OnEnable() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
