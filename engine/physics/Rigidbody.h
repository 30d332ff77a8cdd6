#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class btRigidBody;
class btCollisionShape;
class btCompoundShape;

namespace engine {

class Collider;
class Joint;
class PhysicsWorld;
class Reflector;

enum class ForceMode : int { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// Continuous modes all use Bullet's swept-sphere test for fast bodies.
enum class CollisionDetectionMode : int { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };

// Freezes along the world axes, as bit flags.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(int(a) | int(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(int(a) & int(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
  return RigidbodyConstraints(~int(a) & int(RigidbodyConstraints::FreezeAll));
}
constexpr bool Any(RigidbodyConstraints c) { return int(c) != 0; }

// A body simulated by Bullet: the colliders on its object and on descendants without a body of
// their own make its shape. Dynamic bodies write their placement to the transform after every
// physics step; a transform write moves the body before the next step or query (a kinematic body
// moved so pushes what it meets and reports the velocity of the move).
class Rigidbody : public Component {
 public:
  ENGINE_TYPE(Rigidbody, Component)
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  // Radians per second.
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float limit);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  bool detectCollisions() const { return detectCollisions_; }
  void SetDetectCollisions(bool detect);
  CollisionDetectionMode collisionDetectionMode() const { return collisionDetectionMode_; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);

  // Writes wake the body; frozen axes stay zero; a kinematic body ignores them.
  Vector3 velocity() const;
  void SetVelocity(const Vector3& velocity);
  // Radians per second about each world axis.
  Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& velocity);

  // In the object's space (rotation, no scale). Worked out from the colliders unless set.
  Vector3 centerOfMass() const;
  void SetCenterOfMass(const Vector3& local);
  void ResetCenterOfMass();
  Vector3 worldCenterOfMass() const;

  // The object's placement. Setting it teleports the body, also a kinematic one.
  Vector3 position() const;
  void SetPosition(const Vector3& position);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& rotation);
  // Moves the body there during the next step: a kinematic body sweeps there and pushes, a
  // dynamic one is placed there.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  static void Reflect(Reflector& r);

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;

 private:
  friend class PhysicsWorld;
  friend class Joint;
  friend class FixedJoint;

  bool Simulated() const;  // dynamic and in a world
  void ApplyMassProps();
  void ApplyFlags();
  void ApplyFactors();
  Vector3 LinearFactor() const;
  Vector3 AngularFactor() const;

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 7.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool detectCollisions_ = true;
  CollisionDetectionMode collisionDetectionMode_ = CollisionDetectionMode::Discrete;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  Vector3 centerOfMass_{0.0f};
  bool autoCenterOfMass_ = true;

  std::optional<Vector3> movePosition_;
  std::optional<Quaternion> moveRotation_;
  Vector3 angularAcceleration_{0.0f};  // torque in acceleration mode, applied at the next step
  bool teleport_ = false;              // next placement change is a jump, not a sweep

  // --- bookkeeping of the physics world ---
  PhysicsWorld* world_ = nullptr;
  int slot_ = -1;
  bool dirty_ = false;
  bool moveSeen_ = false;  // gathered for the coming sync
  bool inWorld_ = false;
  bool moved_ = false;  // moved by MovePosition in this step
  std::vector<Collider*> attached_;  // parts and triggers that belong to it
  std::vector<Collider*> parts_;     // solid ones, in the order of the compound's children
  Vector3 com_{0.0f};  // centre of mass in use, object space
  Vector3 pos_{0.0f};  // object placement last seen or written
  Quaternion rot_{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 stepVelocity_{0.0f};  // velocity before the last step
  std::unique_ptr<btCollisionShape> empty_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
};

}  // namespace engine
