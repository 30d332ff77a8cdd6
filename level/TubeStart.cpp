/*
 * Switches the pipe's animators and particles on and off together, and keeps the spawn freeze in
 * step with the counting group at its mouth. Start subscribes to that group and OnDestroy
 * unsubscribes. Awake removes the tube's StartExtent when the rail camera configuration has no use
 * for it.
 */
#include "level/TubeStart.h"

#include "cameras/RailCameraConfig.h"
#include "creatures/CharacterCountingGroup.h"
#include "creatures/WayPoint.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/render/ParticleSystem.h"
#include "level/StartExtent.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TubeStart)

TubeStart::TubeStart() = default;
TubeStart::~TubeStart() = default;

void TubeStart::Reflect(engine::Reflector& r) {
  Platform::Reflect(r);
  r.Field("pipeTransform", &TubeStart::pipeTransform);
  r.Field("spawnWP", &TubeStart::spawnWP);
  r.Field("startExtent", &TubeStart::startExtent);
  r.Field("particleSystems", &TubeStart::particleSystems);
  r.Field("animators", &TubeStart::animators);
  r.Field("spawnerTriggerGroup", &TubeStart::spawnerTriggerGroup);
  r.Field("spawnOrder", &TubeStart::spawnOrder);
}

void TubeStart::Awake() {
  Platform::Awake();
  // Without start extents in the camera configuration, the tube's marker has nothing to do.
  if (engine::Scene* scene = sceneObject()->scene()) {
    auto configs = scene->FindComponents<RailCameraConfig>(true);
    // Only the first configuration found decides. With no configuration in the scene the marker
    // stays.
    if (!configs.empty() && !configs.front()->_extentStart)
      if (StartExtent* extent = startExtent.get()) engine::Object::Destroy(extent->sceneObject());
  }
}

void TubeStart::Start() {
  Platform::Start();
  if (CharacterCountingGroup* group = spawnerTriggerGroup.get())
    group->onCountingGroupEmptyEvent.Add(this, &TubeStart::OnSpawnerAvailabilityChange);
}

void TubeStart::OnDestroy() {
  // The group may already be gone here, hence the test. If it outlives the tube, a subscription
  // left behind would call a destroyed object.
  if (CharacterCountingGroup* group = spawnerTriggerGroup.get())
    group->onCountingGroupEmptyEvent.Remove(this, &TubeStart::OnSpawnerAvailabilityChange);
  Platform::OnDestroy();
}

// The controllers need triggers named exactly TurnOn and TurnOff. Empty entries in either list are
// skipped.
void TubeStart::TurnOn() {
  for (auto& animator : animators)
    if (engine::Animator* a = animator.get()) a->SetTrigger("TurnOn");
  for (auto& particles : particleSystems)
    if (engine::ParticleSystem* p = particles.get()) p->Play();
}

void TubeStart::TurnOff() {
  for (auto& animator : animators)
    if (engine::Animator* a = animator.get()) a->SetTrigger("TurnOff");
  for (auto& particles : particleSystems)
    if (engine::ParticleSystem* p = particles.get()) p->Stop();
}

// The group reports whether it is empty, and the freeze is the opposite: true gives no freeze,
// false gives a freeze. The last write wins, so the next group event replaces a value given to
// setFreezeSpawn.
void TubeStart::OnSpawnerAvailabilityChange(bool emptyGroup) { _freezeSpawn = !emptyGroup; }

}  // namespace Tolvan::Blorins::BlorinsWorld
