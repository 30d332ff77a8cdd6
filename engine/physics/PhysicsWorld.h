#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QueryCache.h"

namespace engine {

class Collider;
class Joint;
class Rigidbody;
class SceneObject;
class Transform;

// The Bullet world of one engine, made on first use and stepped once per fixed step. Components
// register while they are active and enabled; what they change is applied before the next step or
// query. Contacts and trigger overlaps are read from Bullet's contact manifolds after each step,
// told apart into enter, stay and exit by a ContactTracker, and dispatched in FixedDispatch.
//
// Pair rules: a pair is considered when the layer matrix lets the two layers meet and the pair is
// not ignored; two solid colliders touch only when at least one belongs to a non-kinematic body; a
// trigger reports only when at least one side has a body (kinematic ones count); colliders of one
// body never meet each other.
class PhysicsWorld final : public EngineModule {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of the current engine.
  static PhysicsWorld& Current();

  void FixedSimulate(float dt) override;
  void FixedDispatch() override;

  Vector3 gravity() const { return gravity_; }
  void SetGravity(const Vector3& gravity);
  bool queriesHitTriggers = true;

  // Layers and the collision matrix.
  const std::string& LayerName(int layer) const;
  int LayerByName(std::string_view name) const;
  bool SetLayerName(int layer, std::string_view name);
  bool LayersCollide(int a, int b) const;
  void SetLayersCollide(int a, int b, bool collide);
  void SetIgnoreCollision(Collider* a, Collider* b, bool ignore);
  bool IgnoresCollision(const Collider* a, const Collider* b) const;

  // Queries (see Physics).
  bool RayCast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
               QueryTriggerInteraction q, bool all, std::vector<RaycastHit>& hits);
  bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, int layerMask,
                  QueryTriggerInteraction q, bool all, std::vector<RaycastHit>& hits);
  std::vector<Collider*> Overlap(const btConvexShape& shape, const btTransform& placement, int layerMask,
                                 QueryTriggerInteraction q, bool firstOnly);

  // Applies transform changes and pending component changes now.
  void Sync();

  // --- engine-internal: components report themselves ---
  void Register(Collider* collider);
  void Unregister(Collider* collider);
  void MarkDirty(Collider* collider);
  void Register(Rigidbody* body);
  void Unregister(Rigidbody* body);
  void MarkDirty(Rigidbody* body);
  void Register(Joint* joint);
  void Unregister(Joint* joint);
  void MarkDirty(Joint* joint);
  btDiscreteDynamicsWorld& dynamicsWorld() { return *world_; }
  // Bullet objects carry their component: a standalone collider or a body.
  static constexpr int kColliderTag = 1;
  static constexpr int kBodyTag = 2;
  // The collider behind a Bullet object and (for compound bodies) a child index.
  static Collider* PartOf(const btCollisionObject* object, int index);
  // Whether a query with this mask may meet anything of the object.
  static bool ObjectMatches(const btCollisionObject* object, int layerMask, bool triggers);

 private:
  struct PairFilter : btOverlapFilterCallback {
    const PhysicsWorld* world = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
  };

  bool PairAllowed(const btCollisionObject* a, const btCollisionObject* b) const;
  bool CollidersMayMeet(const Collider* a, const Collider* b) const;
  static bool ChildShapesMayMeet(const btCollisionShape* a, const btCollisionShape* b);
  using BodyPair = std::pair<const Rigidbody*, const Rigidbody*>;
  using ColliderPair = std::pair<uint64_t, uint64_t>;
  static BodyPair Ordered(const Rigidbody* a, const Rigidbody* b);
  static ColliderPair Ordered(const Collider* a, const Collider* b);
  Rigidbody* FindBody(const Collider* collider) const;
  // The registered bodies and colliders on the object and below it, to look at in this sync.
  void GatherMoved(SceneObject* object);
  void DetectChanges(Rigidbody* body);
  void DetectChanges(Collider* collider);
  void ProcessDirty();
  void Release(Collider* collider);
  void BuildBody(Rigidbody* body);
  void DetachBody(Rigidbody* body);
  void PlaceBody(Rigidbody* body, bool jump);
  void AddStandalone(Collider* collider);
  void MoveStandalone(Collider* collider);
  void Refresh(btCollisionObject* object);
  void RefreshAll();
  void WakeAround(const btVector3& min, const btVector3& max);
  void DropJointsOf(Rigidbody* body);
  void PrepareQuery();
  // The layers a Bullet object's colliders are on, as recorded and as they stand now.
  static uint32_t LayersOf(const btCollisionObject* object);
  float Reach(const Vector3& origin, const Vector3& direction, float maxDistance, float radius) const;

  void PrepareStep(Rigidbody* body, float dt);
  void FinishStep(Rigidbody* body);
  void CollectTouches();
  void DispatchSide(size_t index, bool sideA);
  Collider* RegisteredCollider(uint64_t id) const;
  Rigidbody* RegisteredBody(uint64_t id) const;

  Engine* engine_;
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  std::array<std::string, 32> layerNames_;
  std::array<uint32_t, 32> matrix_;
  std::set<ColliderPair> ignoredPairs_;
  std::set<BodyPair> jointPairs_;

  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Joint*> joints_;
  std::vector<Collider*> dirtyColliders_;
  std::vector<Rigidbody*> dirtyBodies_;
  std::vector<Joint*> dirtyJoints_;
  bool dirty_ = true;
  bool aabbsStale_ = false;
  std::vector<Ref<Transform>> moves_;
  std::vector<Rigidbody*> movedBodies_;
  std::vector<Collider*> movedColliders_;

  // What the contact tracker's ids stand for: the registered colliders and bodies.
  std::unordered_map<uint64_t, Collider*> colliderIds_;
  std::unordered_map<uint64_t, Rigidbody*> bodyIds_;
  // Counts the colliders and bodies the world forgot; a pointer looked up since stays valid while
  // it is unchanged.
  uint64_t forgotten_ = 0;
  QueryCache queries_;
  ContactTracker contacts_;
  std::vector<Ref<Behaviour>> receivers_;
  Collision collision_;

  PairFilter filter_;
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
};

}  // namespace engine
