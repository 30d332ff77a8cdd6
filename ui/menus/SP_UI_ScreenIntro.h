#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "ui/framework/UI_ScreenBaseTimed.h"

namespace Tolvan::Blorins::BlorinsWorld::UI {

// The timed intro screen: plays the makers' sound logo once when it is shown.
class SP_UI_ScreenIntro : public Tolvan::UI::UI_ScreenBaseTimed {
  ENGINE_TYPE(SP_UI_ScreenIntro, Tolvan::UI::UI_ScreenBaseTimed)

 public:
  static void Reflect(engine::Reflector& r);

 protected:
  // Takes the place of the base screen's step.
  void OnEnable() override;

 private:
  engine::Ref<engine::AudioClip> tolvanSound;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::UI
