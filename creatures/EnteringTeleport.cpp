/*
 * Carries a creature through a tube: it is frozen and hidden on the way in, moved at once to the
 * far end, and shown again after a streak has travelled along the spline. Animator events drive
 * the sequence: StartEnterTube freezes and hides, InTube starts the routine that does the move,
 * and the end of ExitTube returns the creature to walking. SetPosRotTime must run before the state
 * is made current, since the routine reads the target and duration it stores. Body, colliders and
 * renderers are collected once in Init and switched together during the transit.
 */
#include "creatures/EnteringTeleport.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/PathFinder.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "framework/core/SplinePath.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "genome/CharacterFX.h"
#include "level/BlorinInGame.h"
#include "level/CatchedItem.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(EnteringTeleport)

namespace {
constexpr int kHashFadeOut = engine::StringToHash("FadeOut");
// How long the streak lingers after the transit, fading.
constexpr float kStreakLingerSeconds = 3.0f;
// The creature is shown this long before it is let go.
constexpr float kShownBeforeReleaseSeconds = 0.2f;
}  // namespace

EnteringTeleport::EnteringTeleport() = default;
EnteringTeleport::~EnteringTeleport() = default;

void EnteringTeleport::Reflect(engine::Reflector& r) {
  CharacterState::Reflect(r);
  r.Field("teleportParticlesTemplate", &EnteringTeleport::teleportParticlesTemplate);
}

void EnteringTeleport::Init() {
  CharacterState::Init();
  Character* c = sceneObject()->GetComponentInParent<Character>(true);
  if (!c) return;
  engine::SceneObject* root = c->sceneObject();
  _characterTransform = c->transform();
  rb = root->GetComponent<engine::Rigidbody>();
  // Each list is emptied before it is filled, so a repeated Init leaves no duplicate entries.
  colliders.clear();
  for (engine::Collider* collider : root->GetComponentsInChildren<engine::Collider>(false))
    colliders.emplace_back(collider);
  projector = root->GetComponentInChildren<engine::Projector>(false);
  particles.clear();
  for (engine::ParticleSystem* p : root->GetComponentsInChildren<engine::ParticleSystem>(false))
    particles.emplace_back(p);
  renderers.clear();
  for (engine::Renderer* renderer : root->GetComponentsInChildren<engine::Renderer>(false))
    renderers.emplace_back(renderer);
}

void EnteringTeleport::SetPosRotTime(const engine::Vector3& pos, const engine::Quaternion& rot,
                                     float timerInterpolation, SplinePath* splineP) {
  // The spline may be null: the transit then still lasts its full time, but the streak is not
  // moved.
  spline = splineP;
  _timerTeleport = timerInterpolation;
  _posToTeleport = pos;
  _rotToTeleport = rot;
  auto* blorin = dynamic_cast<BlorinInGame*>(character());
  if (!blorin) return;
  // Carried items can change after Init gathered the creature's renderers, so theirs are looked up
  // for each teleport.
  if (CatchedItem* seed = blorin->GetCatchedSeed())
    propRenderer = seed->GetComponentInChildren<engine::Renderer>(false);
  if (CatchedItem* prop = blorin->GetCatchedPowerup())
    powerupRenderer = prop->GetComponentInChildren<engine::Renderer>(false);
}

void EnteringTeleport::OnEnable() {
  CharacterState::OnEnable();
  Character* c = character();
  auto* wrapper = c ? c->animatorWrapper() : nullptr;
  // Without an animator wrapper no event is joined, so neither the hiding nor the move would ever
  // start.
  if (!wrapper) return;
  // StartEnterTube gets two handlers. Both freeze the body, and the second also hides the creature
  // and holds its path.
  wrapper->ResubscribeBehaviourEvent("StartEnterTube", BehaviourEvent::StateEnter, this,
                                     &EnteringTeleport::OnStartEnterTube);
  wrapper->ResubscribeBehaviourEvent("StartEnterTube", BehaviourEvent::StateEnter, this, &EnteringTeleport::OnTube);
  wrapper->ResubscribeBehaviourEvent("InTube", BehaviourEvent::StateEnter, this, &EnteringTeleport::GoExitTube);
  wrapper->ResubscribeBehaviourEvent("ExitTube", BehaviourEvent::StateExit, this,
                                     &EnteringTeleport::OnExitTubeAnimationFinished);
  // The flags are put into a walking pose before the trigger, as the creature may arrive here
  // while falling.
  wrapper->SetBool(HashBlorins::_hashFalling, false);
  wrapper->SetBool(HashBlorins::_hashWalk, true);
  wrapper->SetTrigger(HashBlorins::_hashEnterTube);
}

void EnteringTeleport::OnDisable() {
  CharacterState::OnDisable();
  Character* c = character();
  auto* wrapper = c ? c->animatorWrapper() : nullptr;
  if (!wrapper) return;
  // Mirrors the list in OnEnable. A handler left joined could act after another state took over;
  // the ExitTube one would force it into walking.
  wrapper->UnsubscribeBehaviourEvent("StartEnterTube", BehaviourEvent::StateEnter, this,
                                     &EnteringTeleport::OnStartEnterTube);
  wrapper->UnsubscribeBehaviourEvent("StartEnterTube", BehaviourEvent::StateEnter, this, &EnteringTeleport::OnTube);
  wrapper->UnsubscribeBehaviourEvent("InTube", BehaviourEvent::StateEnter, this, &EnteringTeleport::GoExitTube);
  wrapper->UnsubscribeBehaviourEvent("ExitTube", BehaviourEvent::StateExit, this,
                                     &EnteringTeleport::OnExitTubeAnimationFinished);
}

void EnteringTeleport::SetBodyFree(bool free) {
  if (engine::Rigidbody* body = rb.get()) {
    // The two settings are opposites: free = false makes the body kinematic and stops it detecting
    // collisions, so neither forces nor contacts disturb the transit.
    body->SetIsKinematic(!free);
    body->SetDetectCollisions(free);
  }
}

void EnteringTeleport::ShowCreature(bool show) {
  for (const auto& renderer : renderers)
    if (renderer) renderer->SetEnabled(show);
  if (propRenderer) propRenderer->SetEnabled(show);
  if (powerupRenderer) powerupRenderer->SetEnabled(show);
  if (engine::Projector* shadow = projector.get()) shadow->SetEnabled(show);
  for (const auto& p : particles)
    if (p) p->sceneObject()->SetActive(show);
}

void EnteringTeleport::HoldPath(bool hold) {
  Character* c = character();
  // Keeps the path follower from walking the creature on while it is hidden.
  if (PathFinder* path = c ? c->pathFinder() : nullptr) path->bStopMoving = hold;
}

void EnteringTeleport::OnStartEnterTube() { SetBodyFree(false); }

void EnteringTeleport::OnTube() {
  SetBodyFree(false);
  ShowCreature(false);
  HoldPath(true);
}

// The move spans many frames, so the event handler just starts a routine and returns.
void EnteringTeleport::GoExitTube() { StartRoutine(GoExitTubeIE()); }

void EnteringTeleport::OnExitTubeAnimationFinished() {
  // The transit ends here and not in the routine, so the state stays current until the exit
  // animation has played out. Leaving it runs OnDisable, which drops the animator events.
  if (characterStates) characterStates->doWalk();
}

void EnteringTeleport::ExitTeleportAnim() {
  Character* c = character();
  // Fires the animator trigger and nothing more. The routine calls it when the time is up, and the
  // machine's doExitTeleport can call it too.
  if (auto* wrapper = c ? c->animatorWrapper() : nullptr) wrapper->SetTrigger(HashBlorins::_hashExitTube);
}

void EnteringTeleport::FadeOutItems() {
  auto* blorin = dynamic_cast<BlorinInGame*>(character());
  if (!blorin) return;
  if (CatchedItem* seed = blorin->GetCatchedSeed()) seed->FadeOut();
  if (CatchedItem* prop = blorin->GetCatchedPowerup()) prop->FadeOut();
}

void EnteringTeleport::FadeInItems() {
  auto* blorin = dynamic_cast<BlorinInGame*>(character());
  if (!blorin) return;
  if (CatchedItem* seed = blorin->GetCatchedSeed()) seed->FadeIn();
  if (CatchedItem* prop = blorin->GetCatchedPowerup()) prop->FadeIn();
}

engine::Routine EnteringTeleport::GoExitTubeIE() {
  float timer = 0.0f;
  co_await engine::Wait::NextFrame();

  if (engine::Transform* body = _characterTransform.get()) {
    // Position and rotation jump in one go; the streak, not the creature, is what travels along
    // the spline.
    body->SetPosition(_posToTeleport);
    body->SetRotation(_rotToTeleport);
  }
  // Turned off one by one as well as through the body, and back on near the end once the body is
  // free again.
  for (const auto& collider : colliders)
    if (collider) collider->SetEnabled(false);
  FadeOutItems();
  // Held as Refs because the routine waits between uses, and the streak may be gone when it
  // resumes; each later use tests them again.
  engine::Ref<engine::SceneObject> streak;
  engine::Ref<engine::ParticleSystem> streakParticles;
  engine::Ref<engine::TrailRenderer> streakTrail;
  if (engine::SceneObject* streakTemplate = teleportParticlesTemplate.get()) {
    streak = engine::Instantiate(streakTemplate);
    if (streak) {
      streakParticles = streak->GetComponentInChildren<engine::ParticleSystem>(true);
      streakTrail = streak->GetComponentInChildren<engine::TrailRenderer>(true);
      streak->SetActive(true);
    }
  }
  co_await engine::Wait::NextFrame();

  // The trail is cut for one frame, so that the streak draws no line from where it was made.
  const float trailTime = streakTrail ? streakTrail->time : 0.0f;
  if (streakTrail) streakTrail->time = 0.0f;
  co_await engine::Wait::NextFrame();
  if (streakTrail) streakTrail->time = trailTime;

  // With a duration of 2 s, a timer of 0.5 puts the streak at 0.5 / 2 = 0.25 of the spline. A
  // duration of zero or less skips the loop, so the division never sees zero.
  while (timer < _timerTeleport) {
    if (streak && spline) streak->transform()->SetPosition(spline->GetPositionAt(timer / _timerTeleport));
    co_await engine::Wait::NextFrame();
    // Added after the wait, so that it counts the frame that has just passed and the first
    // position is the spline's start.
    timer += engine::Time::deltaTime();
  }

  if (streak)
    if (auto* animator = streak->GetComponentInChildren<engine::Animator>(true)) animator->SetTrigger(kHashFadeOut);
  // From here the exit animation runs alongside the remaining steps, which show the creature while
  // it plays.
  ExitTeleportAnim();
  if (streakParticles) streakParticles->Stop();
  // Destruction is delayed so that the particles already out and the fade can finish.
  if (streak) engine::Object::Destroy(streak.get(), kStreakLingerSeconds);

  ShowCreature(true);
  // Undoes the freeze from the way in. The body is already at the target by now, so physics
  // resumes there and not at the entrance.
  SetBodyFree(true);
  for (const auto& collider : colliders)
    if (collider) collider->SetEnabled(true);
  Character* c = character();
  CharacterFX* fx = c ? c->characterFX() : nullptr;
  // The appearance effect is optional: without effects or a shading controller the creature simply
  // shows up.
  if (GridShadingController* shading = fx ? fx->gridShadingController() : nullptr)
    shading->Shade(shading->appearConfig, 0.0f);

  co_await engine::Wait::Seconds{kShownBeforeReleaseSeconds};
  // Released after the short wait, so the creature is seen standing at the exit before its path
  // moves it on.
  HoldPath(false);
  // Pairs with FadeOutItems above; both look the items up afresh, so one lost during the transit
  // is passed over.
  FadeInItems();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
