#include "creatures/OnTriggerEnterExtent.h"

#include <algorithm>

#include "cameras/CameraConfig.h"
#include "cameras/LevelCamera.h"
#include "cameras/RailCamera.h"
#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "engine/physics/Collider.h"
#include "level/BlorinInGame.h"
#include "level/BlorinsLevel.h"
#include "level/PlayingSubstate.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(OnTriggerEnterExtent)

void OnTriggerEnterExtent::Reflect(engine::Reflector& r) {
  r.Field("objectsToFollow", &OnTriggerEnterExtent::objectsToFollow);
  r.Field("doNotRemove", &OnTriggerEnterExtent::doNotRemove);
}

void OnTriggerEnterExtent::Awake() {
  engine::Behaviour::Awake();
  CameraConfig* config = NonPersistentSingleton<BlorinsLevel>::Get()->cameraConfig();
  LevelCamera* levelCamera = config ? config->levelCamera() : nullptr;
  railCamera = levelCamera ? levelCamera->railCamera() : nullptr;
  if (!railCamera)
    engine::Debug::LogWarning("[OnTriggerEnterExtent] '" + sceneObject()->name() +
                              "' found no rail camera in the level's camera configuration: it frames nothing");
}

void OnTriggerEnterExtent::Start() {
  engine::Behaviour::Start();
  PlayingSubstate::onBlorinRescuedEvent.Add(
      this, [this](int32_t numRescued, BlorinInGame* blorin) { RemoveBlorin(numRescued, blorin); });
  PlayingSubstate::onBlorinDeadEvent.Add(this, [this](BlorinInGame* blorin) { RemoveBlorin(blorin); });
}

void OnTriggerEnterExtent::OnDisable() {
  engine::Behaviour::OnDisable();
  PlayingSubstate::onBlorinRescuedEvent.RemoveAll(this);
  PlayingSubstate::onBlorinDeadEvent.RemoveAll(this);
}

bool OnTriggerEnterExtent::IsInside(const BlorinInGame* blorin) const {
  return std::any_of(innerBlorins.begin(), innerBlorins.end(),
                     [blorin](const engine::Ref<BlorinInGame>& inside) { return inside.get() == blorin; });
}

void OnTriggerEnterExtent::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  auto* blorin = other->sceneObject()->GetComponent<BlorinInGame>();
  if (!blorin || IsInside(blorin)) return;
  innerBlorins.emplace_back(blorin);
  if (innerBlorins.size() == 1 && railCamera)
    for (auto& object : objectsToFollow) railCamera->FollowCharacter(object.get());
  if (doNotRemove) sceneObject()->SetActive(false);
}

void OnTriggerEnterExtent::OnTriggerExit(engine::Collider* other) {
  if (!other) return;
  if (auto* blorin = other->sceneObject()->GetComponent<BlorinInGame>()) UnfollowCharacter(blorin);
}

void OnTriggerEnterExtent::UnfollowCharacter(BlorinInGame* blorin) {
  if (blorin && IsInside(blorin)) Release(blorin);
}

void OnTriggerEnterExtent::Release(const BlorinInGame* blorin) {
  // Destroyed creatures no longer count as inside.
  std::erase_if(innerBlorins, [blorin](const engine::Ref<BlorinInGame>& inside) { return !inside || inside.get() == blorin; });
  if (innerBlorins.empty() && !doNotRemove && railCamera)
    for (auto& object : objectsToFollow) railCamera->UnfollowCharacter(object.get());
}

void OnTriggerEnterExtent::RemoveBlorin(BlorinInGame* blorin) { UnfollowCharacter(blorin); }

void OnTriggerEnterExtent::RemoveBlorin(int32_t, BlorinInGame* blorin) {
  if (blorin) StartRoutine(CoDelayedRemoveBlorin(engine::Ref<BlorinInGame>(blorin)));
}

engine::Routine OnTriggerEnterExtent::CoDelayedRemoveBlorin(engine::Ref<BlorinInGame> blorin) {
  co_await engine::Wait::Seconds(DELAY_REMOVE);
  // A creature destroyed meanwhile reads as empty and still leaves the list.
  if (!blorin || IsInside(blorin.get())) Release(blorin.get());
}

}  // namespace Tolvan::Blorins::BlorinsWorld
