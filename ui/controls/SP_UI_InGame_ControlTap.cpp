/*
 * Turns a press on the button into a message for the level's control registry. Initialise hooks
 * OnTap to the handler's pointer-down event, and OnTap looks the registry up at the moment of the
 * press and sends it a record carrying this widget's control index.
 */
#include "ui/controls/SP_UI_InGame_ControlTap.h"

#include "engine/data/Reflector.h"
#include "traps/controls/LevelControls.h"
#include "ui/framework/UI_ButtonHandler.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_InGame_ControlTap)

void SP_UI_InGame_ControlTap::Reflect(engine::Reflector& r) {
  SP_UI_InGame_Control::Reflect(r);
  r.Field("buttonHandler", &SP_UI_InGame_ControlTap::buttonHandler);
}

void SP_UI_InGame_ControlTap::Initialise(int initialState) {
  SP_UI_InGame_Control::Initialise(initialState);
  if (!buttonHandler) return;
  // Removing first keeps a repeated Initialise from hooking OnTap twice, which would send two
  // records for one press.
  buttonHandler->onPointerDownEvent.Remove(this, &SP_UI_InGame_ControlTap::OnTap);
  buttonHandler->onPointerDownEvent.Add(this, &SP_UI_InGame_ControlTap::OnTap);
}

void SP_UI_InGame_ControlTap::OnTap() {
  LevelControls* controls = Registry();
  // Without a registry the press is dropped, not queued.
  if (!controls) return;
  MsgEvtTapChanged data;
  data.controlIndex = controlIdx;
  data.justPressed = true;
  controls->OnTapChanged(data);
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
