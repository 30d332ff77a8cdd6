/*
 * Turns creature deaths into device vibration. While the behaviour is enabled it listens to a
 * static death event of the playing substate, and each event leads to one native vibrate call with
 * the reflected length and amplitude.
 */
#include "ui/SP_UI_DeviceFeedback.h"

#include "engine/data/Reflector.h"
#include "framework/platform/AndroidiOSPermissions.h"
#include "level/PlayingSubstate.h"

namespace Tolvan::Blorins::BlorinsWorld::UI {

ENGINE_REGISTER(SP_UI_DeviceFeedback)

void SP_UI_DeviceFeedback::Reflect(engine::Reflector& r) {
  r.Field("deadthFeedbackRumbleTime", &SP_UI_DeviceFeedback::deadthFeedbackRumbleTime);
  r.Field("deathFeedbackRumbleAmplitude", &SP_UI_DeviceFeedback::deathFeedbackRumbleAmplitude);
}

void SP_UI_DeviceFeedback::OnEnable() {
  engine::Behaviour::OnEnable();
  // Removing first keeps a single subscription if enabling runs twice; a double one would vibrate
  // twice per death.
  PlayingSubstate::onBlorinDeadEvent.Remove(this, &SP_UI_DeviceFeedback::OnBlorinDead);
  PlayingSubstate::onBlorinDeadEvent.Add(this, &SP_UI_DeviceFeedback::OnBlorinDead);
}

void SP_UI_DeviceFeedback::OnDisable() {
  PlayingSubstate::onBlorinDeadEvent.Remove(this, &SP_UI_DeviceFeedback::OnBlorinDead);
  engine::Behaviour::OnDisable();
}

// The creature is ignored: each death feels the same.
void SP_UI_DeviceFeedback::OnBlorinDead(BlorinInGame*) {
  Platform::AndroidiOS::NativeFeatures::AndroidiOSMisc::Vibrate(static_cast<long>(deadthFeedbackRumbleTime),
                                                                deathFeedbackRumbleAmplitude);
}

}  // namespace Tolvan::Blorins::BlorinsWorld::UI
