#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/PhysicMaterial.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class PhysicsWorld;
class Reflector;
class Rigidbody;

// A shape in the physics world. A solid collider belongs to the nearest Rigidbody on its object or
// its ancestors (several of them make one compound body) and is static without one. A trigger
// collider reports overlaps instead of colliding. Colliders follow their transform's placement and
// lossy scale; the object's layer decides what they meet.
class Collider : public Component {
 public:
  ENGINE_TYPE(Collider, Component)
  // Out of line: the Bullet types are complete only there.
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // In the collider's own object space.
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& center);
  // Null means the defaults: friction 0.6, no bounce, averaged.
  PhysicMaterial* material() const { return material_.get(); }
  void SetMaterial(PhysicMaterial* material);

  Rigidbody* attachedRigidbody() const;
  // World-space box around the shape; empty while the collider is off.
  Bounds bounds() const;
  // The point of the shape nearest to `position`; `position` itself when it is inside.
  Vector3 ClosestPoint(const Vector3& position) const;

  static void Reflect(Reflector& r);

 protected:
  // The Bullet shape at a world scale, centred on the origin of the collider's frame.
  virtual std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const = 0;
  virtual float Volume(const Vector3& scale) const = 0;
  // Nearest point of the scaled shape to `p`, both in the collider's frame.
  virtual Vector3 LocalClosestPoint(const Vector3& p, const Vector3& scale) const = 0;
  // Subclasses call this when their dimensions change.
  void ShapeChanged();

  void EngineEnabled() override;
  void EngineDisabled() override;

  Vector3 center_{0.0f};
  bool isTrigger_ = false;
  Ref<PhysicMaterial> material_;

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;
  enum class Role : uint8_t { None, Static, Trigger, Part };

  Vector3 WorldScale() const;

  // --- bookkeeping of the physics world ---
  PhysicsWorld* world_ = nullptr;
  int slot_ = -1;
  Role role_ = Role::None;
  Rigidbody* body_ = nullptr;  // nearest registered body up the hierarchy (parts and triggers)
  bool dirty_ = false;
  bool moveSeen_ = false;  // gathered for the coming sync
  bool shapeDirty_ = true;
  uint64_t chain_ = 0;  // hash of the parent chain, to notice re-parenting
  int layer_ = 0;
  Vector3 scale_{1.0f};
  // World placement of the shape (static, trigger), or its placement in the body's frame (part).
  Vector3 pos_{0.0f};
  Quaternion rot_{1.0f, 0.0f, 0.0f, 0.0f};
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;  // static and trigger colliders only
};

}  // namespace engine
