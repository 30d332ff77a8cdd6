#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Reflector;
}

class UI_ButtonHandler;

namespace Tolvan::Blorins::BlorinsWorld {
class BlorinInGame;
}

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The in-level touch screen: a full-screen, invisible tap area over the level. A tap casts a thick
// ray from the main camera and acts on what it hits: a creature uses the ability of its shape
// (once per cooldown), a virus is offered the antivirus. The rotating level reads the area's
// pointer to turn the camera.
class SP_UI_TouchScreen : public engine::Behaviour {
  ENGINE_TYPE(SP_UI_TouchScreen, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  SP_UI_TouchScreen();
  ~SP_UI_TouchScreen() override;

  void OnLevelLoaded();
  void OnLevelStarted();
  void OnLevelPreparedToEnd();
  void OnScreenClicked();
  void DoSpeed(BlorinInGame* blorin);
  void DoJump(BlorinInGame* blorin);
  void DoStop(BlorinInGame* blorin);
  void DoTurnOver(BlorinInGame* blorin);
  void PlaySound(engine::AudioClip* clip);
  // Creatures whose cooldown has run out can be tapped again.
  void HandleLists();

  // Looked up on first use.
  engine::Camera* mainCamera();

  bool allowTouch = true;
  engine::Ref<UI_ButtonHandler> touchArea;
  engine::Ref<engine::Button> button;
  float raycastSphereRadius = 1.0f;
  float rayMaxDistance = 200.0f;
  engine::LayerMask touchLayerMask;
  float touchCooldown = 5.0f;
  std::vector<engine::Ref<BlorinInGame>> touchedBlorins;
  std::vector<float> touchTimes;
  float jumpStrength = 7.0f;
  engine::Ref<engine::AudioClip> jumpSound;
  float additionalSpeed = 1.0f;
  float speedDuration = 3.0f;
  float speedJumpStrength = 2.25f;
  engine::Ref<engine::AudioClip> speedSound;
  float stopDuration = 1.5f;
  engine::Ref<engine::AudioClip> stopSound;

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool InCooldown(const BlorinInGame* blorin) const;
  engine::Routine SpeedRoutine(engine::Ref<BlorinInGame> blorin);
  engine::Routine StopRoutine(engine::Ref<BlorinInGame> blorin);

  engine::Ref<engine::Camera> _mainCamera;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
