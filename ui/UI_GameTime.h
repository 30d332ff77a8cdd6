#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Reflector;
class SceneObject;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

class CountdownUI;

// The intro countdown's digits and the time-out sign, switched on and off through the level's life.
class UI_GameTime : public engine::Behaviour {
  ENGINE_TYPE(UI_GameTime, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  UI_GameTime();
  ~UI_GameTime() override;

  void OnLevelLoaded();
  void OnLevelStarted();
  void OnLevelFinished();
  // The intro's countdown starts; it is raised only in levels with a countdown.
  void OnCameraTravelingDone();
  void OnTimeOut();

  engine::Ref<CountdownUI> countdown;
  engine::Ref<engine::SceneObject> timeOut;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Unsubscribe();
  void SetCountdownActive(bool active);
  void SetTimeOutActive(bool active);
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
