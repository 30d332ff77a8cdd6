#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/CompGetter.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

// A rigid body that travels between an open and a closed target on its own during the physics
// steps and settles exactly on the target it was sent to. It rests kinematic and travels dynamic.
class MovableBlockBase : public engine::Behaviour {
  ENGINE_TYPE(MovableBlockBase, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  // Sends the block to the closed (true) or the open target and starts it, also mid-journey.
  void SetTarget(bool closed);
  bool IsBlockClosed() const;
  bool IsBlockMoving() const { return moving; }
  engine::Transform* GetClosedTarget() const { return closedTarget.get(); }
  engine::Transform* GetOpenTarget() const { return openTarget.get(); }
  // The closed target for the open one, the open target for any other.
  engine::Transform* GetOppositeTarget(const engine::Transform* target) const;
  // The block target currently at or travelled to.
  engine::Transform* GetCurrentTarget() const { return currentTarget.get(); }

  engine::Rigidbody* rigidBody() { return _rigidBody.Get(this); }

 protected:
  // Starts at the nearer target and freezes the axes on which the two targets agree.
  void Awake() override;
  void FixedUpdate() override;
  virtual void OnStartMove();
  virtual void OnStopMove();
  // One physics step of a journey along path (from the start target to the target).
  virtual void HandleMovement(const engine::Vector3& directionVector) = 0;

  engine::Ref<engine::Transform> openTarget;
  engine::Ref<engine::Transform> closedTarget;
  // Set on creation when the block has its body and both targets; a block without them never moves.
  bool _ready = false;
  engine::Ref<engine::Transform> currentTarget;
  engine::Ref<engine::Transform> fromTarget;
  bool moving = false;

 private:
  Tolvan::CompGetter<engine::Rigidbody> _rigidBody;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
