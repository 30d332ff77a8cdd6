/*
 * Keeps the flying virus grounded for its animator: both floor events set the floor flag to true
 * and skip the base handlers. A creature met by the eat trigger is eaten with the kill flag set.
 */
#include "level/VirusFly.h"

#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusFly)

void VirusFly::KeepFloor() {
  if (AnimatorControllerWrapper* wrapper = animatorWrapper()) wrapper->SetBool(HashBlorins::_hashHasFloor, true);
}

void VirusFly::OnFloorLost() { KeepFloor(); }

void VirusFly::OnFloorRecovererd() { KeepFloor(); }

void VirusFly::OnBlorinDetectedByEatTrigger(BlorinInGame* blorin) {
  EatBlorin(blorin, true);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
