/*
 * Connects one creature to the level: waypoint, death and power-up callbacks come in, and reports
 * go out to whichever substate is current at that moment. A rescue has two stages: reaching the
 * exit waypoint starts the tube state and reports the rescue, and the end of the exit animation
 * later destroys the carried items and deactivates the object. The seed and the prop compete for
 * the hands, and the prop wins: the arms layer stays off while one is held, and a seed activated
 * meanwhile waits for it to go. Init must supply the game state before the creature can report
 * anything.
 */
#include "level/BlorinInGame.h"

#include "cameras/Shake.h"
#include "creatures/CharacterState.h"
#include "creatures/CharacterStates.h"
#include "creatures/DyingConfig.h"
#include "creatures/PathFinder.h"
#include "creatures/WayPoint.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflector.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/TrailRenderer.h"
#include "framework/core/ExtTransform.h"
#include "framework/core/ExtVector3.h"
#include "framework/core/PositionTracker.h"
#include "framework/core/RotationInterpolator.h"
#include "framework/core/RotationTracker.h"
#include "framework/core/SplinePath.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/BehaviourEvents.h"
#include "framework/services/HashBlorins.h"
#include "genome/BlorinFX.h"
#include "genome/BlorinTrail.h"
#include "genome/GridShadingConfig.h"
#include "level/CatchedItem.h"
#include "level/GameState.h"
#include "level/ItemPowerup.h"
#include "level/GameSubstate.h"
#include "level/GameSubstates.h"
#include "level/ItemPowerupProp.h"
#include "level/PlayingSubstate.h"
#include "level/TubeExit.h"
#include "level/Virus.h"
#include "level/VirusInGameManager.h"
#include "level/VirusParasite.h"
#include "level/VirusStunned.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(BlorinInGame)

namespace {

constexpr const char* kArmsLayer = "BlorinArms";
constexpr float kFallenOutHeight = -90.0f;

bool IsExit(const WayPoint* wayPoint) { return wayPoint && wayPoint->_type == WayPoint::Type::Exit; }

}  // namespace

BlorinInGame::BlorinInGame() = default;
BlorinInGame::~BlorinInGame() = default;

// The carried items and the arms flag are not reflected here; they are state of the running level.
void BlorinInGame::Reflect(engine::Reflector& r) {
  Character::Reflect(r);
  r.Field("propDefs", &BlorinInGame::propDefs);
  r.Field("seedCatched", &BlorinInGame::seedCatched);
  r.Field("armsBlendTime", &BlorinInGame::armsBlendTime);
}

// Looked up anew on every call because the substate changes during play. Null when there is no
// game state, no substate holder or no current substate, so callers test the result.
GameSubstate* BlorinInGame::currentSubstate() {
  GameState* state = gameState.get();
  GameSubstates* substates = state ? state->gameSubstates() : nullptr;
  return substates ? substates->currentSubstate.get() : nullptr;
}

void BlorinInGame::Init(GameState* state) {
  Character::Init(state);
  // The starting state is assigned directly, whereas later changes such as entering the tube go
  // through setState.
  if (CharacterStates* machine = states()) machine->currentState = machine->appearingPipe;
  // The true argument widens the search to inactive children, so a trail that is hidden at this
  // point is switched off as well.
  if (auto* trail = sceneObject()->GetComponentInChildren<engine::TrailRenderer>(true)) trail->SetEnabled(false);
  if (auto* fader = sceneObject()->GetComponentInChildren<BlorinTrail>(true)) fader->SetEnabled(false);
  if (auto* fx = dynamic_cast<BlorinFX*>(characterFX())) {
    // Removing first keeps a single subscription if Init runs again on the same creature;
    // otherwise the exit handler would run once per Init.
    fx->onExitAnimationFinishedEvent.Remove(this, &BlorinInGame::OnExitAnimationFinished);
    fx->onExitAnimationFinishedEvent.Add(this, &BlorinInGame::OnExitAnimationFinished);
  }
  sceneObject()->SetLayer(engine::LayerMask::NameToLayer("Blorin"));
}

void BlorinInGame::OnEnable() {
  Character::OnEnable();
  // A creature comes out of its tube only once the roster has initialised it; the factory's
  // first activation, before its model has woken, joins nothing.
  if (!gameState) return;
  if (AnimatorControllerWrapper* wrapper = animatorWrapper())
    wrapper->ResubscribeBehaviourEvent<Character>("AppearPipe", BehaviourEvent::StateExit, this, &Character::OnAppearingPipeExit);
}

void BlorinInGame::Update() {
  Character::Update();
  // Runs on the first update only, to start with the arms layer off. The flag is set even if no
  // animator wrapper is found, so there is no second try.
  if (!_armsLayerSettled) {
    _armsLayerSettled = true;
    if (AnimatorControllerWrapper* wrapper = animatorWrapper()) wrapper->SetLayerActive(kArmsLayer, false, armsBlendTime);
  }
  // Below a world height of -90 the creature has dropped out of the level and dies with the
  // default config, through its current state like other deaths.
  if (transform()->position().y < kFallenOutHeight)
    if (CharacterState* state = currentState()) state->die(DyingConfig{});
}

void BlorinInGame::OnWayPointTargetSet(engine::SceneObject* blorinObj, WayPoint* srcWP, WayPoint* targetWP) {
  Character::OnWayPointTargetSet(blorinObj, srcWP, targetWP);
  // This announces the exit while the creature is still on its way; the rescue itself is reported
  // from OnWayPointReached.
  if (IsExit(targetWP))
    if (GameSubstate* substate = currentSubstate()) substate->BlorinOnPreExitEvent(this);
}

void BlorinInGame::OnWayPointReached(WayPoint* wayPoint) {
  Character::OnWayPointReached(wayPoint);
  if (!IsExit(wayPoint)) return;
  // Makes the body kinematic, turns collisions off and changes the layer, but does not ask for a
  // stop. The override below also ends the parasites, so none travels into the tube.
  OnGoingToBeRemoved(true, false, true, false);
  if (CharacterStates* machine = states()) machine->setState(machine->enteringTube.get());
  if (TubeExit* tube = wayPoint->GetComponentInParent<TubeExit>())
    if (engine::Transform* pipe = tube->pipeTransform.get())
      if (RotationInterpolator* rotation = rotInterpolator()) {
        // Pipe minus creature, so the vector points from the creature towards the pipe. Without a
        // tube, a pipe or an interpolator the turn is skipped and the rescue still counts.
        const engine::Vector3 direction = ExtVector3::PlanarXZ(pipe->position()) - ExtVector3::PlanarXZ(transform()->position());
        rotation->InterpolateToDir(direction);
      }
  // Reported on arrival, after the tube state is set and before the exit animation has finished,
  // so the object is normally still active when listeners hear of it.
  if (GameSubstate* substate = currentSubstate()) substate->BlorinRescuedEvent(this);
}

void BlorinInGame::ShadeExit(const GridShadingConfig& config) {
  Character::ShadeExit(config);
  // Lets the arms layer blend out while the items fade. The items are not destroyed here and the
  // references stay set; RemoveCatchedItems does that.
  SetTwoHandsGrabbing(false);
  if (CatchedItem* seed = GetCatchedSeed()) seed->FadeOut();
  if (CatchedItem* prop = GetCatchedPowerup()) prop->FadeOut();
}

void BlorinInGame::OnExitAnimationFinished() {
  // The items go before the object is switched off, so a creature that is activated again does not
  // come back with its old seed or prop.
  RemoveCatchedItems();
  sceneObject()->SetActive(false);
}

void BlorinInGame::OnGoingToBeRemoved(bool makeItKinematic, bool enableCollisions, bool bChangeLayer, bool stopIt) {
  Character::OnGoingToBeRemoved(makeItKinematic, enableCollisions, bChangeLayer, stopIt);
  // The true argument includes parasites on inactive children.
  for (VirusParasite* parasite : GetComponentsInChildren<VirusParasite>(true)) parasite->End();
}

void BlorinInGame::OnDeath() {
  RemoveCatchedItems();
  // The report may end the level and so replace the substate. That is why the substate is fetched
  // again for the laugh below instead of being kept in a local variable.
  if (GameSubstate* substate = currentSubstate()) substate->BlorinDeadEvent(this);
  if (engine::SceneObject* camera = mainCamera())
    if (Shake* shake = camera->GetComponent<Shake>()) shake->DoShake(_onDeathShake, 0);
  // A death that ended the level brings no laugh.
  if (dynamic_cast<PlayingSubstate*>(currentSubstate())) VirusLaugh();
  // The base class handles the death last, after the items are gone and the substate has been
  // told.
  Character::OnDeath();
}

void BlorinInGame::OnCharacterBellow(Character* characterBellow) {
  if (auto* virus = dynamic_cast<Virus*>(characterBellow)) {
    // The prop is tested before the stun, so a creature with a hammer kills a stunned virus too.
    // Both early returns skip the base handling, which is left for other characters and for
    // viruses that are not stunned.
    if (HasPowerup()) {
      virus->DieByHammer(this);
      return;
    }
    CharacterStates* machine = virus->states();
    if (machine && machine->IsInState<VirusStunned>()) return;
  }
  Character::OnCharacterBellow(characterBellow);
}

void BlorinInGame::VirusLaugh() {
  constexpr float kLaughSeconds = 1.5f;
  GameState* state = gameState.get();
  if (VirusInGameManager* viruses = state ? state->virusInGameManager() : nullptr)
    for (Virus* virus : viruses->GetAllViruses())
      if (virus) virus->Laugh(kLaughSeconds);
}

void BlorinInGame::OnEatenByVirus() {
  DyingConfig config;
  // The config is filled before the event, but the state receives it only afterwards, so listeners
  // still see the creature in the state in which it was caught.
  config.animTriggerHash = HashBlorins::_hashBeingEaten;
  config.timeToShadeOut = 0.0f;
  onEatenByVirusEvent.Raise(this);
  if (CharacterState* state = currentState()) state->die(config);
}

void BlorinInGame::RemoveCatchedItems() {
  if (CatchedItem* seed = catchedSeed.get()) engine::Object::Destroy(seed->sceneObject());
  if (CatchedItem* prop = catchedPowerup.get()) engine::Object::Destroy(prop->sceneObject());
  // Cleared at once so that HasSeed and HasPowerup turn false here, whenever the destruction
  // itself takes effect.
  catchedSeed = nullptr;
  catchedPowerup = nullptr;
}

bool BlorinInGame::HasSeed() const { return catchedSeed.get() != nullptr; }
bool BlorinInGame::HasPowerup() const { return catchedPowerup.get() != nullptr; }
CatchedItem* BlorinInGame::GetCatchedSeed() const { return catchedSeed.get(); }
CatchedItem* BlorinInGame::GetCatchedPowerup() const { return catchedPowerup.get(); }
// These setters swap the reference only. They neither destroy the item held before nor attach the
// new one or touch the animation.
void BlorinInGame::SetCatchedSeed(CatchedItem* item) { catchedSeed = item; }
void BlorinInGame::SetCatchedPowerup(CatchedItem* item) { catchedPowerup = item; }

void BlorinInGame::CatchSceneObjectWithHands(engine::SceneObject* itemTemplate) {
  if (!itemTemplate) return;
  // One seed at most: an earlier one left in the hands would never be removed.
  if (CatchedItem* previous = catchedSeed.get()) engine::Object::Destroy(previous->sceneObject());
  // The item hangs under the creature's root and not under the hand bone; its trackers are given
  // the bone to follow instead.
  engine::SceneObject* item = engine::Instantiate(itemTemplate, transform());
  catchedSeed = item->GetComponent<CatchedItem>();
  engine::Transform* bone = ExtTransform::FindChildRecursively(transform(), "DLink Both Hands");
  if (auto* tracker = item->GetComponentInChildren<PositionTracker>(true)) tracker->_trackedTrans = bone;
  if (auto* tracker = item->GetComponentInChildren<RotationTracker>(true)) tracker->_trackedTrans = bone;
  // Must come after catchedSeed is set, because the arms layer is raised only if HasSeed is true.
  // With a prop in hand this call turns the layer off instead.
  SetTwoHandsGrabbing(true);
}

void BlorinInGame::SetTwoHandsGrabbing(bool grabbing) {
  AnimatorControllerWrapper* wrapper = animatorWrapper();
  if (!wrapper) return;
  // Three outcomes: false, or true with a prop, turns the layer off; true with a seed and no prop
  // turns it on; true with empty hands leaves it as it is.
  if (!grabbing || HasPowerup()) {
    wrapper->SetLayerActive(kArmsLayer, false, armsBlendTime);
  } else if (HasSeed()) {
    wrapper->SetLayerActive(kArmsLayer, true, armsBlendTime);
  }
}

void BlorinInGame::SetPowerupGrabbing(bool grabbing) {
  if (AnimatorControllerWrapper* wrapper = animatorWrapper()) wrapper->SetBool(HashBlorins::_hashPowerUpHammer, grabbing);
}

engine::Routine BlorinInGame::SeedActivation(engine::Ref<engine::SceneObject> seedTemplate) {
  // The routine runs on the playing substate and may outlive the creature: after its first step
  // it reaches the creature only through this reference.
  engine::Ref<BlorinInGame> self(this);
  // Set before the wait, so seedCatched can be true while HasSeed is still false. It also stays
  // true if the routine ends early.
  seedCatched = true;
  while (self && self->HasPowerup()) co_await engine::Wait::NextFrame();
  // Rescued or dead while it waited: nobody is left to carry it.
  if (!self || !self->sceneObject()->activeInHierarchy()) co_return;
  // The wait is over once PowerUpDeactivateFinish or RemoveCatchedItems has cleared the prop, so
  // the arms layer can now be raised for the seed.
  self->CatchSceneObjectWithHands(seedTemplate.get());
}

void BlorinInGame::OnPowerUpHammer(ItemPowerup* powerUp) {
  engine::SceneObject* propTemplate = powerUp ? powerUp->prop.get() : nullptr;
  if (!propTemplate) return;
  engine::Transform* hand = ExtTransform::FindChildRecursively(transform(), "DLink R Hand");
  engine::SceneObject* prop = engine::Instantiate(propTemplate);
  if (!prop) return;
  auto* carried = prop->GetComponent<CatchedItem>();
  // Without a carried-item root nothing would ever take the prop away again.
  if (!carried) {
    engine::Debug::LogWarning("[BlorinInGame::OnPowerUpHammer] The prop '" + propTemplate->name() +
                              "' has no CatchedItem. No hammer");
    // The rejected prop has just been created and is not referenced anywhere here, so it is
    // removed on the spot. An earlier prop stays in the hand.
    engine::Object::DestroyImmediate(prop);
    return;
  }
  // One prop at most: a second hammer replaces the first instead of leaving it in the hand.
  if (CatchedItem* previous = catchedPowerup.get()) engine::Object::Destroy(previous->sceneObject());
  catchedPowerup = carried;
  engine::Transform* t = prop->transform();
  // The world rotation is read before parenting and put back as the local one, so the template's
  // own rotation becomes an offset from the hand. A prop turned 90 degrees about Y ends up turned
  // 90 degrees relative to the hand, however the hand is held.
  const engine::Quaternion rotation = t->rotation();
  // Falls back to the creature's root when the hand bone is not found. Scale and position are then
  // reset, so the prop sits at its parent's origin.
  t->SetParent(hand ? hand : transform(), true);
  t->SetLocalScale(engine::Vector3(1.0f));
  t->SetLocalPosition(engine::Vector3(0.0f));
  t->SetLocalRotation(rotation);
  prop->SetName("PowerupProp");
  // The arms layer is released before the hammer flag is raised, so a seed pose does not cover the
  // hammer pose.
  SetTwoHandsGrabbing(false);
  SetPowerupGrabbing(true);
}

void BlorinInGame::OnPowerUpTeleport(engine::Transform* teleportT, SplinePath* spline) {
  if (!teleportT) {
    engine::Debug::LogWarning("[BlorinInGame::OnPowerUpTeleport] The teleport has no target. The creature stays");
    return;
  }
  constexpr float kTeleportSeconds = 1.25f;
  engine::Quaternion arrival = teleportT->rotation();
  // The spline's last point, if there is one, overrides the target's rotation. The arrival
  // position still comes from the target, and a missing or empty spline keeps both from it.
  if (spline && !spline->_pathPoints.empty())
    if (engine::Transform* last = spline->_pathPoints.back().get()) arrival = last->rotation();
  if (CharacterState* state = currentState()) state->enterTeleport(teleportT->position(), arrival, kTeleportSeconds, spline);
}

void BlorinInGame::OnPowerUpExtraSpeed(float extraSpeed) {
  // Adds to the speed instead of setting it, so calls stack: 1.0 and then 0.5 leave 1.5 more. A
  // negative value takes speed away.
  if (PathFinder* path = pathFinder()) path->_powerupSpeed += extraSpeed;
}

void BlorinInGame::PowerUpDeactivateFinish() {
  CatchedItem* prop = catchedPowerup.get();
  // Without a prop nothing is touched, so a repeated call does no harm.
  if (!prop) return;
  // A prop with its own ItemPowerupProp component handles its removal itself; any other is
  // destroyed from here.
  if (auto* item = prop->GetComponent<ItemPowerupProp>()) {
    item->DestroyNow();
  } else {
    engine::Object::Destroy(prop->sceneObject());
  }
  // Clearing the reference also ends the wait in SeedActivation, which polls HasPowerup every
  // frame.
  catchedPowerup = nullptr;
  SetPowerupGrabbing(false);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
