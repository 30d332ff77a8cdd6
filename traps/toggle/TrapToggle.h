#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "traps/base/Trap.h"
#include "traps/blocks/MovableBlockBase.h"

namespace Tolvan::Blorins::BlorinsWorld {

// A two-state trap, closed or open, that sends the movable blocks below it to their closed or
// open targets. Creatures wait at its way points before they move on.
class TrapToggle : public Trap {
  ENGINE_TYPE(TrapToggle, Trap)

  static void Reflect(engine::Reflector& r);

  // Toggle blocks carry only a snot virus, which stands on its block.
  engine::Vector3 velocity(Character* character) override;
  // Only while none of the blocks travels.
  bool CanChangeState() override;
  // A press toggles the trap when it can change.
  void OnTapChanged(const MsgEvtTapChanged& data) override;
  // Per block: effect 1 when it heads for its open target, else effect 0.
  void LaunchInputEffect() override;
  using Trap::LaunchInputEffect;

  bool IsClosed() const { return closed; }
  const std::vector<engine::Ref<MovableBlockBase>>& GetMovableBlocks() const { return movableBlocks; }

 protected:
  // Collects the blocks on the trap's object and its children.
  void Awake() override;
  // Sends every block to the closed or the open target.
  virtual void SetTarget(bool closed);
  // Toggles without the press and state tests.
  void ToggleTrap();
  void SetTrapClosed(bool closed);

  std::vector<engine::Ref<MovableBlockBase>> movableBlocks;
  // The state the trap was last switched to.
  bool closed = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
