#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Reflector;
}

class UI_ButtonHandler;

namespace Tolvan::Blorins::BlorinsWorld {

namespace SinglePlayer::UI {
class SP_UI_TouchScreen;
}
class BlorinInGame;
class CameraRotateUI;
class TargetCameraConfig;

// A level the player turns around: from the first creature's release on, a sideways swipe over the
// touch screen turns the target camera by rotationStep degrees.
class SP_RotatingLevel : public engine::Behaviour {
  ENGINE_TYPE(SP_RotatingLevel, engine::Behaviour)

  // Raised after each turn with the camera's new azimuth. It outlives the level scene: listeners
  // remove their handlers when disabled.
  static inline engine::Event<float> onLevelRotatedEvent;

  static void Reflect(engine::Reflector& r);

  SP_RotatingLevel();
  ~SP_RotatingLevel() override;

  void OnBlorinSpawned(BlorinInGame* blorin);

  engine::Ref<engine::AudioClip> rotationSound;
  float rotationStep = 180.0f;
  float minLengthToRotate = 150.0f;
  float cooldown = 0.7f;
  engine::Ref<TargetCameraConfig> targetCameraConfig;
  engine::Ref<SinglePlayer::UI::SP_UI_TouchScreen> touchScreen;
  engine::Ref<UI_ButtonHandler> touchArea;
  engine::Ref<CameraRotateUI> cameraRotateUI;
  engine::Vector2 initialPoint{0.0f};
  bool swiping = false;
  float cooldownAccumulator = 0.0f;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Rotate(float dragX);
};

}  // namespace Tolvan::Blorins::BlorinsWorld
