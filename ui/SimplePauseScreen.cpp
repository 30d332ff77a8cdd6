/*
 * Stops and restarts game time through the shared TimeScaler and raises onPause or onResume, with
 * the live object reachable through the static instance.
 */
#include "ui/SimplePauseScreen.h"

#include "engine/core/MethodRegistry.h"
#include "engine/data/Reflector.h"
#include "framework/core/NonPersistentSingleton.h"
#include "framework/core/TimeScaler.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(SimplePauseScreen)
ENGINE_REGISTER_METHOD(SimplePauseScreen, Pause)
ENGINE_REGISTER_METHOD(SimplePauseScreen, Resume)

void SimplePauseScreen::Reflect(engine::Reflector& r) {
  r.Field("isPlayingVideo", &SimplePauseScreen::isPlayingVideo);
  r.Field("showing", &SimplePauseScreen::showing);
}

// Each event starts with one empty handler, as listeners expect.
SimplePauseScreen::SimplePauseScreen() {
  onPause.Add(static_cast<const void*>(this), [] {});
  onResume.Add(static_cast<const void*>(this), [] {});
}

void SimplePauseScreen::Awake() {
  engine::Behaviour::Awake();
  // The last object to wake takes over the static reference.
  instance = this;
}

void SimplePauseScreen::Pause() {
  // Time is stopped before onPause is raised, so listeners already run in the paused state; Resume
  // keeps the same order.
  NonPersistentSingleton<TimeScaler>::Get()->Pause();
  onPause.Raise();
}

void SimplePauseScreen::Resume() {
  NonPersistentSingleton<TimeScaler>::Get()->Resume();
  onResume.Raise();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
