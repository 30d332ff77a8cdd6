#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "genome/GridShadingConfig.h"
#include "traps/base/Trap.h"

namespace Tolvan::Blorins::BlorinsWorld {

class Character;
class CharacterCountingTrigger;
class Virus;

// A teleport cabin of a ring: each cabin names the next as its target, the last the first. On a
// tap every cabin of the ring sends the creatures standing in it to the next one at once, each
// keeping its offset from the cabin's centre, so a ring of two swaps its occupants. A creature
// whose arrival would overlap one that stays at the destination stays where it is, and blocks
// arrivals at its own cabin in turn. Moved creatures are revealed again by grid shading.
class TrapTeleport : public Trap {
  ENGINE_TYPE(TrapTeleport, Trap)

  static void Reflect(engine::Reflector& r);

  // A press teleports the ring, at most once per cooldown; only the cabin that acts on taps
  // answers, since the control hands the tap to every cabin of the ring.
  void OnTapChanged(const MsgEvtTapChanged& data) override;
  // Effect 0 once when some creature of the ring moves, effect 1 when none does.
  void LaunchInputEffect() override;

  // The whole ring, from this cabin round to it again.
  void TeleportCharacters();
  // Lists this cabin's senders (its inner volume) and stayers (the rest of its wider volume).
  void CreatePotentialCollisions();
  // Holds back every sender whose arrival at cabinB would overlap a stayer there; true when
  // nobody was held back.
  bool CheckCollisions(TrapTeleport* cabinB);
  // Moves this cabin's senders to cabinB.
  void TeleportCharacters(TrapTeleport* cabinB);
  // Mixes the arrival effect into the stun effect the virus shows, at its current time.
  void TeleportStunedVirus(Virus* virus);

  // The cabins from this one along teleportTarget, each once; empty, reported once, when the
  // walk meets a missing cabin or never comes back here.
  std::vector<TrapTeleport*> Ring();

  bool ProcessesInput() const { return processInput; }
  const std::vector<engine::Ref<Character>>& TeleportingCharacters() const { return teleportingCharacters; }
  const std::vector<engine::Ref<Character>>& CollisionCharacters() const { return collisionCharacters; }

  // The next cabin of the ring; itself for a ring of one.
  engine::Ref<TrapTeleport> teleportTarget;
  // Least game time between two teleports of the ring, in seconds.
  float cooldown = 1.0f;
  float lastTeleportTime = 0.0f;
  // Every creature near the cabin.
  engine::Ref<CharacterCountingTrigger> potentialTrigger;
  // The creatures the cabin sends.
  engine::Ref<CharacterCountingTrigger> teleportingTrigger;
  // Layers tested for overlaps at the destination.
  engine::LayerMask checkLayerMask;
  // The arrival effect played on each moved creature.
  Tolvan::GridShadingConfig gridShadingConfig;

 protected:
  void Start() override;

 private:
  // Plays the arrival effect on a moved creature.
  void RevealArrival(Character* character);

  std::vector<engine::Ref<Character>> teleportingCharacters;
  std::vector<engine::Ref<Character>> collisionCharacters;
  bool processInput = false;
  bool reportedOpenRing = false;
  bool reportedNoCapsule = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
