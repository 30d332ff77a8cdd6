/*
 * Reports a creature inside the volume to the snot virus on every stay callback, not just on
 * entry.
 */
#include "level/ShootTrigger.h"

#include "engine/data/Reflector.h"
#include "engine/physics/Collider.h"
#include "level/BlorinInGame.h"
#include "level/VirusSnot.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(ShootTrigger)

void ShootTrigger::Reflect(engine::Reflector& r) { r.Field("virusSnot", &ShootTrigger::virusSnot); }

void ShootTrigger::OnTriggerStay(engine::Collider* other) {
  if (!other) return;
  // The callback that adopts a virus reports no creature. Later ones do, and no other virus is
  // adopted while this one exists.
  if (VirusSnot* snot = virusSnot.get()) {
    if (auto* blorin = other->sceneObject()->GetComponent<BlorinInGame>()) snot->OnBlorinDetectedByShootTrigger(blorin);
    return;
  }
  if (auto* snot = other->sceneObject()->GetComponent<VirusSnot>()) virusSnot = snot;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
