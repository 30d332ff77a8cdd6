#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Reflector;
}

namespace Tolvan::UI {
class UI_Messages;
}

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// One hint bubble when the level loads (a turnable level, an endless level, or the first level
// of a world never played), hidden when the intro countdown starts.
class SP_UI_Messages : public engine::Behaviour {
  ENGINE_TYPE(SP_UI_Messages, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  SP_UI_Messages();
  ~SP_UI_Messages() override;

  void OnLevelLoaded();
  void HandleShowMessage();
  void OnCountdownStart();

  engine::Ref<Tolvan::UI::UI_Messages> messagesPanel;
  std::string gameTutorialIDS;
  std::string timeAttackIDS;
  std::string rotatingLevelIDS;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowHint(const std::string& ids);
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
