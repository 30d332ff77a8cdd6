#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "ui/UI_Messages.h"
#include "ui/framework/UI_ScreenBase.h"

namespace engine {
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld::UI {

// The hub's first screen: its tutorial bubbles tell the player to scroll and to tap a creature.
class SP_UI_ScreenHUB : public Tolvan::UI::UI_ScreenBase {
  ENGINE_TYPE(SP_UI_ScreenHUB, Tolvan::UI::UI_ScreenBase)

 public:
  static void Reflect(engine::Reflector& r);

  void HandleTutorials();
  // Ignored while the player drags through the hub.
  void OnBlorinTapped();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Ref<Tolvan::UI::UI_Messages> messagesPanel;
  std::string scrollHubIDS;
  std::string tapBlorinsIDS;
  // The tap on a creature and the creature screen it opens.
  engine::Ref<engine::Button> blorinButton;
  engine::Ref<Tolvan::UI::UI_ScreenBase> blorinScreen;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::UI
