#include "level/FastForwardHandler.h"

#include "cameras/CameraConfig.h"
#include "cameras/LevelCamera.h"
#include "cameras/VHSPostProcessEffect.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "framework/core/NonPersistentSingleton.h"
#include "framework/core/TimeScaler.h"
#include "framework/services/AudioManager.h"
#include "framework/services/MainSystem.h"
#include "level/BlorinsLevel.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(FastForwardHandler)

void FastForwardHandler::Reflect(engine::Reflector& r) {
  r.Field("running", &FastForwardHandler::running);
  r.Field("run", &FastForwardHandler::run);
  r.Field("minChangeInterval", &FastForwardHandler::minChangeInterval);
  r.Field("lastChange", &FastForwardHandler::lastChange);
  r.Field("fwdTimer", &FastForwardHandler::fwdTimer);
}

void FastForwardHandler::Update() {
  engine::Behaviour::Update();
  if (run != running && engine::Time::time() - lastChange > minChangeInterval) Apply(run);
  if (run) {
    fwdTimer += engine::Time::unscaledDeltaTime();
    onFastForwardPresedDelegate.Raise(fwdTimer);
  }
}

void FastForwardHandler::OnDestroy() {
  if (running && !engine::Application::isShuttingDown())
    if (AudioManager* audio = MainSystem::audioManager()) audio->SetGeneralPitch(1.0f);
  engine::Behaviour::OnDestroy();
}

void FastForwardHandler::Apply(bool value) {
  running = value;
  lastChange = engine::Time::time();
  TimeScaler::Get()->_x2 = value;
  // The scan lines show while double speed runs.
  if (CameraConfig* cameras = NonPersistentSingleton<BlorinsLevel>::Get()->cameraConfig())
    if (LevelCamera* camera = cameras->levelCamera())
      if (VHSPostProcessEffect* vhs = camera->vhsPostProcess()) vhs->SetEnabled(value);
  if (AudioManager* audio = MainSystem::audioManager()) audio->SetGeneralPitch(value ? 2.0f : 1.0f);
  if (!value) fwdTimer = 0.0f;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
