#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/core/CompGetter.h"

namespace engine {
class Reflector;
class Text;
}  // namespace engine

namespace Tolvan {
class FadeUI;
}

namespace Tolvan::Blorins::BlorinsWorld {

// The lose screen, switched on by the UI root when the level is lost: it shows the level number,
// gives the player back the input for the end buttons and fades in.
class LoseUI : public engine::Behaviour {
  ENGINE_TYPE(LoseUI, engine::Behaviour)

  static constexpr const char* LOCPARAM_NUMLEVEL = "num_level";

  static void Reflect(engine::Reflector& r);

  LoseUI();
  ~LoseUI() override;

  void SetText();
  void FadeIn();
  // The UI root calls it when an end button is pressed.
  void FadeOut();

  // Carries a localisation-parameter component.
  engine::Ref<engine::Text> levelTxt;

  // Sets "num_level" of the text's parameters to the session's level index + 1.
  static void SetLevelNumber(engine::Text* levelTxt);

 protected:
  void OnEnable() override;

 private:
  CompGetter<FadeUI> _fadeUI;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
