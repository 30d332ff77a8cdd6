/*
 * Turns the first creature to enter the volume into one sound and one report to the scene's runner
 * level. Awake fills the static level reference that the trigger callback later reports through,
 * and the used flag closes the checkpoint after that first entry.
 */
#include "level/SP_RunnerLevelCheckpoint.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/physics/Collider.h"
#include "level/BlorinInGame.h"
#include "level/SP_RunnerLevel.h"
#include "traps/base/Trap.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(SP_RunnerLevelCheckpoint)

SP_RunnerLevelCheckpoint::SP_RunnerLevelCheckpoint() = default;
SP_RunnerLevelCheckpoint::~SP_RunnerLevelCheckpoint() = default;

void SP_RunnerLevelCheckpoint::Reflect(engine::Reflector& r) {
  r.Field("trapsToEnable", &SP_RunnerLevelCheckpoint::trapsToEnable);
  r.Field("tubeIndex", &SP_RunnerLevelCheckpoint::tubeIndex);
  r.Field("soundToPlay", &SP_RunnerLevelCheckpoint::soundToPlay);
  r.Field("used", &SP_RunnerLevelCheckpoint::used);
}

void SP_RunnerLevelCheckpoint::Awake() {
  engine::Behaviour::Awake();
  // The reference is static, so the first checkpoint to wake does the search and the others reuse
  // its result. It reads empty once that level is gone, and the next Awake searches again.
  if (runnerLevel) return;
  engine::Scene* scene = sceneObject()->scene();
  auto found = scene ? scene->FindComponents<SP_RunnerLevel>(true) : std::vector<SP_RunnerLevel*>{};
  if (found.empty())
    engine::Debug::LogWarning("[SP_RunnerLevelCheckpoint] '" + sceneObject()->name() +
                              "' is in a scene without SP_RunnerLevel; it reports to no one");
  else
    runnerLevel = found.front();
}

void SP_RunnerLevelCheckpoint::OnTriggerEnter(engine::Collider* other) {
  auto* blorin = other ? other->sceneObject()->GetComponent<BlorinInGame>() : nullptr;
  if (!blorin || used) return;
  // Set before the sound and the report, so a listener that leads back here finds the checkpoint
  // already used.
  used = true;
  if (soundToPlay) engine::AudioSource::PlayClipAtPoint(soundToPlay.get(), transform()->position());
  if (SP_RunnerLevel* level = runnerLevel.get()) level->CheckpointReached(this, blorin);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
