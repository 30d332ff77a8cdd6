#include "ui/SP_UI_TouchScreen.h"

#include <algorithm>

#include "creatures/CharacterState.h"
#include "creatures/CharacterStates.h"
#include "creatures/PathFinder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/core/NonPersistentSingleton.h"
#include "framework/core/TimeScaler.h"
#include "genome/ProceduralBase.h"
#include "level/BlorinInGame.h"
#include "level/BlorinsInGameManager.h"
#include "level/PowerUpAntivirusSpawner.h"
#include "level/Virus.h"
#include "ui/framework/UI_ButtonHandler.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_TouchScreen)

SP_UI_TouchScreen::SP_UI_TouchScreen() = default;
SP_UI_TouchScreen::~SP_UI_TouchScreen() = default;

void SP_UI_TouchScreen::Reflect(engine::Reflector& r) {
  r.Field("allowTouch", &SP_UI_TouchScreen::allowTouch);
  r.Field("touchArea", &SP_UI_TouchScreen::touchArea);
  r.Field("raycastSphereRadius", &SP_UI_TouchScreen::raycastSphereRadius);
  r.Field("rayMaxDistance", &SP_UI_TouchScreen::rayMaxDistance);
  r.Field("touchLayerMask", &SP_UI_TouchScreen::touchLayerMask);
  r.Field("touchCooldown", &SP_UI_TouchScreen::touchCooldown);
  r.Field("jumpStrength", &SP_UI_TouchScreen::jumpStrength);
  r.Field("jumpSound", &SP_UI_TouchScreen::jumpSound);
  r.Field("additionalSpeed", &SP_UI_TouchScreen::additionalSpeed);
  r.Field("speedDuration", &SP_UI_TouchScreen::speedDuration);
  r.Field("speedJumpStrength", &SP_UI_TouchScreen::speedJumpStrength);
  r.Field("speedSound", &SP_UI_TouchScreen::speedSound);
  r.Field("stopDuration", &SP_UI_TouchScreen::stopDuration);
  r.Field("stopSound", &SP_UI_TouchScreen::stopSound);
}

void SP_UI_TouchScreen::Awake() {
  engine::Behaviour::Awake();
  button = GetComponentInChildren<engine::Button>(true);
  if (button) button->onClick.Add(this, &SP_UI_TouchScreen::OnScreenClicked);
}

engine::Camera* SP_UI_TouchScreen::mainCamera() {
  if (!_mainCamera) _mainCamera = engine::Camera::main();
  return _mainCamera.get();
}

void SP_UI_TouchScreen::OnLevelLoaded() {
  touchedBlorins.clear();
  touchTimes.clear();
  if (touchArea) touchArea->sceneObject()->SetActive(false);
}

void SP_UI_TouchScreen::OnLevelStarted() {
  if (touchArea) touchArea->sceneObject()->SetActive(true);
}

void SP_UI_TouchScreen::OnLevelPreparedToEnd() {
  if (touchArea) touchArea->sceneObject()->SetActive(false);
}

void SP_UI_TouchScreen::Update() {
  engine::Behaviour::Update();
  HandleLists();
}

void SP_UI_TouchScreen::HandleLists() {
  const float now = engine::Time::time();
  for (size_t i = touchTimes.size(); i-- > 0;) {
    if (touchTimes[i] + touchCooldown > now) continue;
    touchTimes.erase(touchTimes.begin() + static_cast<std::ptrdiff_t>(i));
    touchedBlorins.erase(touchedBlorins.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

bool SP_UI_TouchScreen::InCooldown(const BlorinInGame* blorin) const {
  return std::any_of(touchedBlorins.begin(), touchedBlorins.end(),
                     [blorin](const engine::Ref<BlorinInGame>& b) { return b.get() == blorin; });
}

void SP_UI_TouchScreen::OnScreenClicked() {
  if (!allowTouch || NonPersistentSingleton<TimeScaler>::Get()->_timeScale == 0.0f) return;
  const engine::PointerEventData* pointer = touchArea ? touchArea->getPointerEventData() : nullptr;
  engine::Camera* camera = mainCamera();
  if (!pointer || !camera) return;
  const glm::vec2 screen = pointer->pointerCurrentRaycast.isValid() ? pointer->pointerCurrentRaycast.screenPosition
                                                                     : pointer->position;
  const engine::CameraRay ray = camera->ScreenPointToRay(glm::vec3(screen, 0.0f));
  const auto hits = engine::Physics::SphereCastAll(ray.origin, raycastSphereRadius, ray.direction, rayMaxDistance,
                                                   touchLayerMask.value);
  for (const engine::RaycastHit& hit : hits) {
    engine::Collider* collider = hit.collider.get();
    Character* character = collider ? collider->GetComponent<Character>() : nullptr;
    if (!character) continue;
    if (auto* blorin = dynamic_cast<BlorinInGame*>(character)) {
      if (!BlorinsInGameManager::BlorinIsReadyToBeTapped(blorin) || InCooldown(blorin)) continue;
      touchedBlorins.emplace_back(blorin);
      touchTimes.push_back(engine::Time::time());
      CharacterStates* states = blorin->states();
      if (states && states->currentState &&
          (states->currentState.get() == states->jumping.get() || states->currentState.get() == states->falling.get()))
        continue;
      auto* skin = blorin->GetComponentInChildren<Blorins::ProceduralBase>();
      switch (skin ? skin->shape() : BlorinShape::Square) {
        case BlorinShape::Sphere:
          DoJump(blorin);
          break;
        case BlorinShape::Triangle:
          DoStop(blorin);
          break;
        case BlorinShape::Square:
          DoSpeed(blorin);
          break;
      }
      return;
    }
    if (auto* virus = dynamic_cast<Virus*>(character)) PowerUpAntivirusSpawner::ConsumeItem(virus);
  }
}

void SP_UI_TouchScreen::DoSpeed(BlorinInGame* blorin) {
  CharacterStates* states = blorin->states();
  if (CharacterState* state = states ? states->currentState.get() : nullptr)
    state->jump(engine::Vec3::up * speedJumpStrength, true);
  if (!blorin->pathFinder()) return;
  StartRoutine(SpeedRoutine(engine::Ref<BlorinInGame>(blorin)));
  PlaySound(speedSound.get());
}

engine::Routine SP_UI_TouchScreen::SpeedRoutine(engine::Ref<BlorinInGame> blorin) {
  if (PathFinder* path = blorin ? blorin->pathFinder() : nullptr) path->_additionalSpeed = additionalSpeed;
  co_await engine::Wait::Seconds(speedDuration);
  // Rescued or gone meanwhile: nothing is left to slow down.
  if (PathFinder* path = blorin ? blorin->pathFinder() : nullptr) path->_additionalSpeed = 0.0f;
}

void SP_UI_TouchScreen::DoJump(BlorinInGame* blorin) {
  CharacterStates* states = blorin->states();
  if (CharacterState* state = states ? states->currentState.get() : nullptr)
    state->jump(engine::Vec3::up * jumpStrength + blorin->transform()->forward() * 0.25f, true);
  PlaySound(jumpSound.get());
}

void SP_UI_TouchScreen::DoStop(BlorinInGame* blorin) {
  PlaySound(stopSound.get());
  StartRoutine(StopRoutine(engine::Ref<BlorinInGame>(blorin)));
}

engine::Routine SP_UI_TouchScreen::StopRoutine(engine::Ref<BlorinInGame> blorin) {
  CharacterStates* states = blorin ? blorin->states() : nullptr;
  if (CharacterState* state = states ? states->currentState.get() : nullptr) state->idle();
  co_await engine::Wait::Seconds(stopDuration);
  states = blorin ? blorin->states() : nullptr;
  if (CharacterState* state = states ? states->currentState.get() : nullptr) state->walk();
}

void SP_UI_TouchScreen::DoTurnOver(BlorinInGame* blorin) {
  if (PathFinder* path = blorin ? blorin->pathFinder() : nullptr) path->BackToSrcWayPoint();
}

void SP_UI_TouchScreen::PlaySound(engine::AudioClip* clip) {
  if (clip) engine::AudioSource::PlayClipAtPoint(clip, glm::vec3(0.0f));
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
