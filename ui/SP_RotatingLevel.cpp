/*
 * Turns sideways drags on a touch area into fixed steps of the target camera's azimuth. Awake
 * fills in missing references from the scene, and the first spawn event switches on the hint and
 * the touch area. From then on Update tracks the press, and a long enough drag calls Rotate, which
 * turns the camera, restarts the cooldown and raises the event.
 */
#include "ui/SP_RotatingLevel.h"

#include <cmath>

#include "cameras/TargetCameraConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "level/PlayingSubstate.h"
#include "ui/CameraRotateUI.h"
#include "ui/SP_UI_TouchScreen.h"
#include "ui/framework/UI_ButtonHandler.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(SP_RotatingLevel)

namespace {

// A reference that is already set is kept. Otherwise the first match in the scene is taken, and
// without a match the reference stays null.
template <class T>
void FindIfMissing(const engine::SceneObject* object, engine::Ref<T>& ref) {
  if (ref) return;
  engine::Scene* scene = object->scene();
  auto found = scene ? scene->FindComponents<T>(true) : std::vector<T*>{};
  if (!found.empty()) ref = found.front();
}

}  // namespace

SP_RotatingLevel::SP_RotatingLevel() = default;
SP_RotatingLevel::~SP_RotatingLevel() = default;

void SP_RotatingLevel::Reflect(engine::Reflector& r) {
  r.Field("rotationSound", &SP_RotatingLevel::rotationSound);
  r.Field("rotationStep", &SP_RotatingLevel::rotationStep);
  r.Field("minLengthToRotate", &SP_RotatingLevel::minLengthToRotate);
  r.Field("cooldown", &SP_RotatingLevel::cooldown);
  r.Field("targetCameraConfig", &SP_RotatingLevel::targetCameraConfig);
  r.Field("touchScreen", &SP_RotatingLevel::touchScreen);
  r.Field("touchArea", &SP_RotatingLevel::touchArea);
  r.Field("cameraRotateUI", &SP_RotatingLevel::cameraRotateUI);
}

void SP_RotatingLevel::Awake() {
  engine::Behaviour::Awake();
  FindIfMissing(sceneObject(), targetCameraConfig);
  FindIfMissing(sceneObject(), touchScreen);
  FindIfMissing(sceneObject(), cameraRotateUI);
  // This has to follow the touchScreen lookup, which may only just have supplied the screen.
  if (!touchArea)
    if (SinglePlayer::UI::SP_UI_TouchScreen* screen = touchScreen.get()) touchArea = screen->touchArea;
  if (!targetCameraConfig)
    engine::Debug::LogWarning("[SP_RotatingLevel] The scene has no target camera configuration: swipes turn nothing");
  if (!touchArea) engine::Debug::LogWarning("[SP_RotatingLevel] The scene has no touch area: swipes turn nothing");
  // The first swipe needs no wait.
  cooldownAccumulator = cooldown;
}

void SP_RotatingLevel::Start() {
  engine::Behaviour::Start();
  PlayingSubstate::onBlorinSpawnedEvent.Remove(this, &SP_RotatingLevel::OnBlorinSpawned);
  PlayingSubstate::onBlorinSpawnedEvent.Add(this, &SP_RotatingLevel::OnBlorinSpawned);
}

void SP_RotatingLevel::OnDestroy() {
  PlayingSubstate::onBlorinSpawnedEvent.Remove(this, &SP_RotatingLevel::OnBlorinSpawned);
  engine::Behaviour::OnDestroy();
}

void SP_RotatingLevel::OnBlorinSpawned(BlorinInGame*) {
  // Only the first spawn matters, so the handler unsubscribes itself. The removal in OnDestroy
  // covers a level that is left before any spawn.
  PlayingSubstate::onBlorinSpawnedEvent.Remove(this, &SP_RotatingLevel::OnBlorinSpawned);
  if (CameraRotateUI* hint = cameraRotateUI.get()) hint->sceneObject()->SetActive(true);
  if (UI_ButtonHandler* area = touchArea.get()) area->SetEnabled(true);
}

void SP_RotatingLevel::Update() {
  engine::Behaviour::Update();
  UI_ButtonHandler* area = touchArea.get();
  // Until the first release the touch area is off, and so is turning.
  if (!targetCameraConfig || !area || !area->isActiveAndEnabled()) return;
  // Presses and releases go unread during the cooldown. The frame that completes it returns too,
  // so input is read again from the next one.
  if (cooldownAccumulator < cooldown) {
    cooldownAccumulator += engine::Time::deltaTime();
    return;
  }
  const engine::PointerEventData* pointer = area->getPointerEventData();
  switch (area->getPressed()) {
    case PressedType::Out:
    case PressedType::Release:
      swiping = false;
      break;
    case PressedType::Press:
      if (!pointer) break;
      if (!swiping) {
        // The first press only records the starting point. Later frames measure from there, not
        // from the frame before, so a slow drag adds up: with a minimum of 150, a start at x = 400
        // turns the level at 550 or at 250.
        initialPoint = pointer->position;
        swiping = true;
      } else if (const float dragX = pointer->position.x - initialPoint.x; std::fabs(dragX) >= minLengthToRotate) {
        Rotate(dragX);
      }
      break;
    default:
      break;
  }
}

// The camera configuration is used without a null check; Update returns early when there is none.
void SP_RotatingLevel::Rotate(float dragX) {
  TargetCameraConfig* config = targetCameraConfig.get();
  // Only the direction of the drag counts, not its length. The sum is not wrapped here: two swipes
  // to the right from 0 with a step of 180 pass 360 to the listeners.
  config->azimuth += dragX > 0.0f ? rotationStep : -rotationStep;
  if (rotationSound) engine::AudioSource::PlayClipAtPoint(rotationSound.get(), transform()->position());
  cooldownAccumulator = 0.0f;
  // Ends the swipe while the finger may still be down; if it stays down past the cooldown, a new
  // swipe starts from where it is then.
  swiping = false;
  // Only the hint goes after a turn; the icon stays.
  if (CameraRotateUI* hint = cameraRotateUI.get()) hint->SetTutorialActive(false);
  onLevelRotatedEvent.Raise(config->azimuth);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
