#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeOverlap.h"
#include "engine/physics/ShapeRaycast.h"

namespace engine {

using namespace bullet;

namespace {

// Solid shapes closer than this count as touching (Bullet keeps points up to its breaking
// threshold of 0.02); triggers need a true overlap.
constexpr float kContactOffset = 0.01f;
// Unity-like: slower impacts do not bounce.
constexpr float kBounceThreshold = 2.0f;

PhysicsWorld* cachedWorld = nullptr;
const Engine* cachedEngine = nullptr;

int LayerOf(const Collider* c) { return c->sceneObject()->layer(); }
bool InMask(int mask, int layer) { return ((uint32_t(mask) >> uint32_t(layer)) & 1u) != 0; }
uint32_t Bit(int layer) { return uint32_t(1) << uint32_t(layer); }

uint32_t Bits(float v) { return std::bit_cast<uint32_t>(v); }

void PutVector(QueryCache::Key& key, size_t at, const btVector3& v) {
  for (int i = 0; i < 3; ++i) key.numbers[at + size_t(i)] = Bits(v[i]);
}

// What a query asked, for the query cache: its kind, its trigger rule and its mask.
QueryCache::Key QueryKey(uint32_t kind, bool triggers, int mask) {
  QueryCache::Key key;
  key.kind = kind | (triggers ? 0x100u : 0u);
  key.mask = uint32_t(mask);
  return key;
}

enum QueryKind : uint32_t { kRayQuery = 1, kRayAllQuery = 2, kSphereQuery = 3, kSphereAllQuery = 4, kOverlapQuery = 5 };

uint64_t ChainHash(const SceneObject* o) {
  uint64_t h = 1469598103934665603ull;
  for (const SceneObject* p = o->parentObject(); p; p = p->parentObject())
    h = (h ^ uint64_t(reinterpret_cast<uintptr_t>(p))) * 1099511628211ull;
  return h;
}

// The collider's centre and rotation in its body's frame (position and rotation of the body's
// object, its scale applied), from local values only so that an unchanged hierarchy compares equal.
void PartPlacement(const Collider* c, const Rigidbody* body, Vector3& pos, Quaternion& rot) {
  Vector3 p = c->center();
  Quaternion q(1.0f, 0.0f, 0.0f, 0.0f);
  const SceneObject* top = body->sceneObject();
  for (const SceneObject* o = c->sceneObject(); o && o != top; o = o->parentObject()) {
    const Transform* t = o->transform();
    p = t->localPosition() + t->localRotation() * (t->localScale() * p);
    q = t->localRotation() * q;
  }
  pos = top->transform()->lossyScale() * p;
  rot = q;
}

struct Surface {
  float friction = 0.6f;
  float bounce = 0.0f;
  PhysicMaterialCombine frictionMode = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceMode = PhysicMaterialCombine::Average;
};

// A collider without a material has the default surface.
Surface SurfaceOf(const btCollisionShape* shape) {
  auto* c = static_cast<const Collider*>(shape->getUserPointer());
  const PhysicMaterial* m = c ? c->material() : nullptr;
  if (!m) return {};
  return {m->dynamicFriction, m->bounciness, m->frictionCombine, m->bounceCombine};
}

// Materials meet by their combine rules.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
  Surface a = SurfaceOf(w0->getCollisionShape()), b = SurfaceOf(w1->getCollisionShape());
  cp.m_combinedFriction = PhysicMaterial::Combine(a.friction, b.friction, a.frictionMode, b.frictionMode);
  cp.m_combinedRestitution = PhysicMaterial::Combine(a.bounce, b.bounce, a.bounceMode, b.bounceMode);
  return true;
}

bool TriggersHit(const PhysicsWorld& w, QueryTriggerInteraction q) {
  return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && w.queriesHitTriggers);
}

bool ColliderMatches(const Collider* c, int mask, bool triggers) {
  if (c->isTrigger() && !triggers) return false;
  return InMask(mask, LayerOf(c));
}

struct Hit {
  Collider* collider;
  btScalar fraction;
  btVector3 normal;
  btVector3 point;
};

struct RayCollector : btCollisionWorld::RayResultCallback {
  int mask;
  bool triggers;
  bool all;
  std::vector<Hit> hits;
  RayCollector(int m, bool t, bool a) : mask(m), triggers(t), all(a) {
    // GJK casts stop within a millimetre; the default sub-simplex ones only within a centimetre.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return PhysicsWorld::ObjectMatches(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    Collider* c = PhysicsWorld::PartOf(r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
    if (!c || !ColliderMatches(c, mask, triggers)) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hits.push_back({c, r.m_hitFraction, n, btVector3(0, 0, 0)});
    m_collisionObject = r.m_collisionObject;
    if (!all) m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
  }
};

// Bullet's broadphase walk of a ray, meeting the simple shapes in closed form and leaving the
// others to Bullet's own test; hits reach the collector as Bullet would report them.
struct RayWalk : btBroadphaseRayCallback {
  RayCollector& cb;
  btVector3 from, to;
  btTransform fromT, toT;
  RayWalk(RayCollector& c, const btVector3& f, const btVector3& t)
      : cb(c), from(f), to(t), fromT(btMatrix3x3::getIdentity(), f), toT(btMatrix3x3::getIdentity(), t) {
    const btVector3 dir = (t - f).normalized();
    for (int k = 0; k < 3; ++k) {
      m_rayDirectionInverse[k] = dir[k] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / dir[k];
      m_signs[k] = m_rayDirectionInverse[k] < 0.0f;
    }
    m_lambda_max = dir.dot(t - f);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    if (cb.m_closestHitFraction == 0.0f) return false;
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (cb.needsCollision(o->getBroadphaseHandle())) Test(o);
    return true;
  }
  void Report(const btCollisionObject* o, int child, btScalar fraction, const btVector3& normal) {
    if (!(fraction < cb.m_closestHitFraction)) return;
    btCollisionWorld::LocalShapeInfo info{-1, child};
    btCollisionWorld::LocalRayResult r(o, child >= 0 ? &info : nullptr, normal, fraction);
    cb.addSingleResult(r, true);
  }
  static bool AllSimple(const btCompoundShape& compound) {
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
      if (!IsSimpleShape(*compound.getChildShape(i))) return false;
    return true;
  }
  void Test(btCollisionObject* o) {
    const btCollisionShape* shape = o->getCollisionShape();
    const btTransform& world = o->getWorldTransform();
    btScalar fraction = 1.0f;
    btVector3 normal;
    if (shape->isCompound()) {
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      // Bullet visits the parts of a large compound in its tree's order; only plain ones here.
      if (!compound->getDynamicAabbTree() && AllSimple(*compound)) {
        for (int i = 0; i < compound->getNumChildShapes(); ++i)
          if (RaycastShape(*compound->getChildShape(i), world * compound->getChildTransform(i), from, to, fraction,
                           normal) == ShapeRay::Hit)
            Report(o, i, fraction, normal);
        return;
      }
    } else {
      switch (RaycastShape(*shape, world, from, to, fraction, normal)) {
        case ShapeRay::Hit: Report(o, -1, fraction, normal); return;
        case ShapeRay::Miss: return;
        case ShapeRay::NotSimple: break;
      }
    }
    btCollisionWorld::rayTestSingle(fromT, toT, o, shape, world, cb);
  }
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  int mask;
  bool triggers;
  bool all;
  std::vector<Hit> hits;
  SweepCollector(int m, bool t, bool a) : mask(m), triggers(t), all(a) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return PhysicsWorld::ObjectMatches(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    // A sweep that starts overlapping a collider does not report it.
    if (!(r.m_hitFraction > 0)) return m_closestHitFraction;
    Collider* c = PhysicsWorld::PartOf(r.m_hitCollisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
    if (!c || !ColliderMatches(c, mask, triggers)) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hits.push_back({c, r.m_hitFraction, n, r.m_hitPointLocal});
    if (!all) m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
  }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* probe;
  int mask;
  bool triggers;
  std::vector<Collider*> found;
  OverlapCollector(const btCollisionObject* p, int m, bool t) : probe(p), mask(m), triggers(t) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return PhysicsWorld::ObjectMatches(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    if (cp.getDistance() > 0) return 0;
    const btCollisionObjectWrapper* other = w0->getCollisionObject() == probe ? w1 : w0;
    auto* c = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
    if (c && ColliderMatches(c, mask, triggers)) found.push_back(c);
    return 0;
  }
};

// Bullet's broadphase walk of an overlap query, answering the simple pairs in closed form and
// leaving the others to Bullet's own pair test.
struct OverlapWalk : btBroadphaseAabbCallback {
  btCollisionWorld& world;
  btCollisionObject& probe;
  const btConvexShape& shape;
  OverlapCollector& cb;
  OverlapWalk(btCollisionWorld& w, btCollisionObject& p, const btConvexShape& s, OverlapCollector& c)
      : world(w), probe(p), shape(s), cb(c) {}
  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (o == &probe || !cb.needsCollision(o->getBroadphaseHandle())) return true;
    if (!Answer(*o)) world.contactPairTest(&probe, o, cb);
    return true;
  }
  void Found(const btCollisionShape& part) {
    auto* c = static_cast<Collider*>(part.getUserPointer());
    if (c && ColliderMatches(c, cb.mask, cb.triggers)) cb.found.push_back(c);
  }
  // False when Bullet must answer for the object.
  bool Answer(const btCollisionObject& o) {
    const btCollisionShape& target = *o.getCollisionShape();
    const btTransform& at = o.getWorldTransform();
    const btTransform& placement = probe.getWorldTransform();
    if (!target.isCompound()) {
      const std::optional<bool> touching = ShapesOverlap(shape, placement, target, at);
      if (touching && *touching) Found(target);
      return touching.has_value();
    }
    const auto& compound = static_cast<const btCompoundShape&>(target);
    if (compound.getDynamicAabbTree()) return false;
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
      if (!IsRoundedShape(*compound.getChildShape(i))) return false;
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
      const std::optional<bool> touching =
          ShapesOverlap(shape, placement, *compound.getChildShape(i), at * compound.getChildTransform(i));
      if (!touching) return false;
      if (*touching) Found(*compound.getChildShape(i));
    }
    return true;
  }
};

struct Waker : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    auto* body = btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject));
    if (body && !body->isStaticOrKinematicObject()) body->activate(true);
    return true;
  }
};

}  // namespace

// --- world ---

Collider* PhysicsWorld::PartOf(const btCollisionObject* object, int index) {
  if (object->getUserIndex() == kColliderTag) return static_cast<Collider*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyTag) return nullptr;
  const auto& parts = static_cast<Rigidbody*>(object->getUserPointer())->parts_;
  if (parts.empty()) return nullptr;
  if (!object->getCollisionShape()->isCompound()) return parts[0];
  return index >= 0 && size_t(index) < parts.size() ? parts[size_t(index)] : nullptr;
}

bool PhysicsWorld::ObjectMatches(const btCollisionObject* o, int mask, bool triggers) {
  if (o->getUserIndex() == kColliderTag) return ColliderMatches(static_cast<Collider*>(o->getUserPointer()), mask, triggers);
  if (o->getUserIndex() != kBodyTag) return false;
  for (const Collider* c : static_cast<Rigidbody*>(o->getUserPointer())->parts_)
    if (InMask(mask, LayerOf(c))) return true;
  return false;
}

// Parts of compound bodies meet by their own layers.
bool PhysicsWorld::ChildShapesMayMeet(const btCollisionShape* s0, const btCollisionShape* s1) {
  auto* c0 = static_cast<const Collider*>(s0->getUserPointer());
  auto* c1 = static_cast<const Collider*>(s1->getUserPointer());
  if (!c0 || !c1 || !c0->world_) return true;
  return c0->world_->CollidersMayMeet(c0, c1);
}

PhysicsWorld::BodyPair PhysicsWorld::Ordered(const Rigidbody* a, const Rigidbody* b) {
  return a < b ? BodyPair(a, b) : BodyPair(b, a);
}

PhysicsWorld::ColliderPair PhysicsWorld::Ordered(const Collider* a, const Collider* b) {
  uint64_t x = a->GetInstanceID(), y = b->GetInstanceID();
  return x < y ? ColliderPair(x, y) : ColliderPair(y, x);
}

Rigidbody* PhysicsWorld::FindBody(const Collider* c) const {
  for (const SceneObject* o = c->sceneObject(); o; o = o->parentObject())
    for (auto& comp : o->components()) {
      if (!comp->GetType().IsA(Rigidbody::StaticType())) continue;
      auto* rb = static_cast<Rigidbody*>(comp.get());
      if (!rb->beingDestroyed() && rb->world_ == this) return rb;
    }
  return nullptr;
}

PhysicsWorld::PhysicsWorld() : engine_(&Engine::Current()) {
  for (const NamedLayer& builtIn : kBuiltInLayers) layerNames_[size_t(builtIn.layer)] = builtIn.name;
  matrix_.fill(~uint32_t(0));

  gContactAddedCallback = &CombineMaterials;
  gCompoundChildShapePairCallback = &PhysicsWorld::ChildShapesMayMeet;
  gCompoundCompoundChildShapePairCallback = &PhysicsWorld::ChildShapesMayMeet;

  filter_.world = this;
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  world_->setGravity(ToBt(gravity_));
  // Moved objects get their boxes updated where they are moved; sleeping ones keep theirs.
  world_->setForceUpdateAllAabbs(false);
  world_->getPairCache()->setOverlapFilterCallback(&filter_);
  world_->getSolverInfo().m_restitutionVelocityThreshold = kBounceThreshold;
}

PhysicsWorld::~PhysicsWorld() {
  if (cachedWorld == this) {
    cachedWorld = nullptr;
    cachedEngine = nullptr;
  }
  for (Joint* j : joints_) {
    j->Drop();
    j->world_ = nullptr;
    j->builtA_ = j->builtB_ = nullptr;
  }
  for (Rigidbody* b : bodies_) {
    if (b->inWorld_) world_->removeRigidBody(b->body_.get());
    b->inWorld_ = false;
    b->body_->setCollisionShape(b->empty_.get());
    b->compound_.reset();
    b->parts_.clear();
    b->world_ = nullptr;
  }
  for (Collider* c : colliders_) {
    if (c->object_ && c->object_->getBroadphaseHandle()) world_->removeCollisionObject(c->object_.get());
    c->world_ = nullptr;
    c->body_ = nullptr;
    c->role_ = Collider::Role::None;
  }
}

PhysicsWorld& PhysicsWorld::Current() {
  Engine& engine = Engine::Current();
  if (cachedWorld && cachedEngine == &engine) return *cachedWorld;
  cachedWorld = &engine.OwnedModule<PhysicsWorld>();
  cachedEngine = &engine;
  return *cachedWorld;
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
  gravity_ = gravity;
  world_->setGravity(ToBt(gravity));
  for (Rigidbody* b : bodies_) b->ApplyFlags();
}

// --- layers ---

const std::string& PhysicsWorld::LayerName(int layer) const {
  static const std::string none;
  return layer >= 0 && layer < 32 ? layerNames_[size_t(layer)] : none;
}

int PhysicsWorld::LayerByName(std::string_view name) const {
  if (name.empty()) return -1;
  for (int i = 0; i < 32; ++i)
    if (layerNames_[size_t(i)] == name) return i;
  return -1;
}

bool PhysicsWorld::SetLayerName(int layer, std::string_view name) {
  bool builtIn = std::any_of(kBuiltInLayers.begin(), kBuiltInLayers.end(),
                             [layer](const NamedLayer& l) { return l.layer == layer; });
  if (layer < 0 || layer > 31 || builtIn) {
    Debug::LogError("Layer " + std::to_string(layer) + " cannot be named: only user layers (3 and 6 to 31) take names");
    return false;
  }
  layerNames_[size_t(layer)] = std::string(name);
  return true;
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return ((matrix_[size_t(a)] >> uint32_t(b)) & 1u) != 0;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Debug::LogError("A layer needs to be in the range [0...31]");
    return;
  }
  if (LayersCollide(a, b) == collide) return;
  uint32_t bitA = 1u << uint32_t(a), bitB = 1u << uint32_t(b);
  if (collide) {
    matrix_[size_t(a)] |= bitB;
    matrix_[size_t(b)] |= bitA;
  } else {
    matrix_[size_t(a)] &= ~bitB;
    matrix_[size_t(b)] &= ~bitA;
  }
  RefreshAll();
}

void PhysicsWorld::SetIgnoreCollision(Collider* a, Collider* b, bool ignore) {
  if (!a || !b || a == b) return;
  ColliderPair key = Ordered(a, b);
  bool changed = ignore ? ignoredPairs_.insert(key).second : ignoredPairs_.erase(key) > 0;
  if (!changed) return;
  Sync();
  for (Collider* c : {a, b}) {
    if (c->world_ != this) continue;
    Refresh(c->role_ == Collider::Role::Part ? static_cast<btCollisionObject*>(c->body_->body_.get()) : c->object_.get());
  }
}

bool PhysicsWorld::IgnoresCollision(const Collider* a, const Collider* b) const {
  if (ignoredPairs_.empty()) return false;
  return ignoredPairs_.count(Ordered(a, b)) > 0;
}

bool PhysicsWorld::CollidersMayMeet(const Collider* a, const Collider* b) const {
  return LayersCollide(LayerOf(a), LayerOf(b)) && !IgnoresCollision(a, b);
}

bool PhysicsWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  return world->PairAllowed(static_cast<btCollisionObject*>(p0->m_clientObject),
                            static_cast<btCollisionObject*>(p1->m_clientObject));
}

bool PhysicsWorld::PairAllowed(const btCollisionObject* o0, const btCollisionObject* o1) const {
  struct View {
    const Rigidbody* body = nullptr;
    const Collider* single = nullptr;
    const std::vector<Collider*>* parts = nullptr;
    bool trigger = false;
    bool dynamic = false;
  };
  auto view = [](const btCollisionObject* o) {
    View v;
    if (o->getUserIndex() == kBodyTag) {
      auto* b = static_cast<const Rigidbody*>(o->getUserPointer());
      v.body = b;
      v.parts = &b->parts_;
      v.dynamic = !b->isKinematic_;
    } else if (o->getUserIndex() == kColliderTag) {
      auto* c = static_cast<const Collider*>(o->getUserPointer());
      v.single = c;
      v.body = c->body_;
      v.trigger = c->role_ == Collider::Role::Trigger;
    }
    return v;
  };
  View a = view(o0), b = view(o1);
  if (!a.single && !a.parts) return false;
  if (!b.single && !b.parts) return false;
  if (a.body && a.body == b.body) return false;
  if ((a.body && !a.body->detectCollisions_) || (b.body && !b.body->detectCollisions_)) return false;
  if (a.trigger || b.trigger) {
    if (!a.body && !b.body) return false;
  } else if (!a.dynamic && !b.dynamic) {
    return false;
  }
  if (a.body && b.body && jointPairs_.count(Ordered(a.body, b.body))) return false;
  auto each = [](const View& v, auto&& f) {
    if (v.single) return f(v.single);
    for (const Collider* c : *v.parts)
      if (f(c)) return true;
    return false;
  };
  return each(a, [&](const Collider* ca) { return each(b, [&](const Collider* cb) { return CollidersMayMeet(ca, cb); }); });
}

// --- registration ---

void PhysicsWorld::Register(Collider* c) {
  if (c->world_ == this) return;
  c->world_ = this;
  c->sceneObject()->AddTracked(1);
  c->slot_ = int(colliders_.size());
  colliders_.push_back(c);
  colliderIds_[c->GetInstanceID()] = c;
  c->role_ = Collider::Role::None;
  c->body_ = nullptr;
  c->shapeDirty_ = true;
  MarkDirty(c);
}

void PhysicsWorld::Unregister(Collider* c) {
  if (c->world_ != this) return;
  if (c->role_ == Collider::Role::Part && c->body_) {
    // Its shape leaves with it: the body must not keep using it.
    DetachBody(c->body_);
    MarkDirty(c->body_);
  }
  Release(c);
  if (c->dirty_) std::erase(dirtyColliders_, c);
  c->dirty_ = false;
  contacts_.ForgetCollider(c->GetInstanceID());
  colliderIds_.erase(c->GetInstanceID());
  ++forgotten_;
  Collider* last = colliders_.back();
  colliders_[size_t(c->slot_)] = last;
  last->slot_ = c->slot_;
  colliders_.pop_back();
  c->slot_ = -1;
  c->world_ = nullptr;
  c->sceneObject()->AddTracked(-1);
  if (c->moveSeen_) std::erase(movedColliders_, c);
  c->moveSeen_ = false;
  dirty_ = true;
}

void PhysicsWorld::MarkDirty(Collider* c) {
  dirty_ = true;
  if (c->world_ != this || c->dirty_) return;
  c->dirty_ = true;
  dirtyColliders_.push_back(c);
}

void PhysicsWorld::Register(Rigidbody* b) {
  if (b->world_ == this) return;
  b->world_ = this;
  b->sceneObject()->AddTracked(1);
  b->slot_ = int(bodies_.size());
  bodies_.push_back(b);
  bodyIds_[b->GetInstanceID()] = b;
  MarkDirty(b);
  // Colliders below it may now belong to it.
  for (Collider* c : b->GetComponentsInChildren<Collider>())
    if (c->world_ == this) MarkDirty(c);
}

void PhysicsWorld::Unregister(Rigidbody* b) {
  if (b->world_ != this) return;
  DetachBody(b);
  for (Collider* c : b->attached_) {
    c->body_ = nullptr;
    if (c->role_ == Collider::Role::Part) c->role_ = Collider::Role::None;
    MarkDirty(c);
  }
  b->attached_.clear();
  b->parts_.clear();
  for (Joint* j : joints_)
    if (j->connectedBody_.get() == b || j->OwnBody() == b) MarkDirty(j);
  if (b->dirty_) std::erase(dirtyBodies_, b);
  b->dirty_ = false;
  contacts_.ForgetBody(b->GetInstanceID());
  bodyIds_.erase(b->GetInstanceID());
  ++forgotten_;
  Rigidbody* last = bodies_.back();
  bodies_[size_t(b->slot_)] = last;
  last->slot_ = b->slot_;
  bodies_.pop_back();
  b->slot_ = -1;
  b->world_ = nullptr;
  b->sceneObject()->AddTracked(-1);
  if (b->moveSeen_) std::erase(movedBodies_, b);
  b->moveSeen_ = false;
  dirty_ = true;
}

void PhysicsWorld::MarkDirty(Rigidbody* b) {
  dirty_ = true;
  if (b->world_ != this || b->dirty_) return;
  b->dirty_ = true;
  dirtyBodies_.push_back(b);
}

void PhysicsWorld::Register(Joint* j) {
  if (j->world_ == this) return;
  j->world_ = this;
  j->slot_ = int(joints_.size());
  joints_.push_back(j);
  MarkDirty(j);
}

void PhysicsWorld::Unregister(Joint* j) {
  if (j->world_ != this) return;
  if (j->builtA_) {
    j->Drop();
    if (jointPairs_.erase(Ordered(j->builtA_, j->builtB_))) {
      // The two bodies meet again.
      Refresh(j->builtA_->body_.get());
      Refresh(j->builtB_->body_.get());
    }
  }
  j->builtA_ = j->builtB_ = nullptr;
  if (j->dirty_) std::erase(dirtyJoints_, j);
  j->dirty_ = false;
  Joint* last = joints_.back();
  joints_[size_t(j->slot_)] = last;
  last->slot_ = j->slot_;
  joints_.pop_back();
  j->slot_ = -1;
  j->world_ = nullptr;
}

void PhysicsWorld::MarkDirty(Joint* j) {
  dirty_ = true;
  if (j->world_ != this || j->dirty_) return;
  j->dirty_ = true;
  dirtyJoints_.push_back(j);
}

// --- sync ---

void PhysicsWorld::Sync() {
  engine_->TakeTrackedMoves(moves_);
  if (!dirty_ && moves_.empty()) return;
  for (const Ref<Transform>& ref : moves_) {
    if (Transform* t = ref.get()) {
      t->ClearTrackedMove();
      GatherMoved(t->sceneObject());
    }
  }
  moves_.clear();
  // In registration order, as a look at every body and collider would go.
  auto bySlot = [](const auto* x, const auto* y) { return x->slot_ < y->slot_; };
  std::sort(movedBodies_.begin(), movedBodies_.end(), bySlot);
  std::sort(movedColliders_.begin(), movedColliders_.end(), bySlot);
  for (Rigidbody* b : movedBodies_) {
    b->moveSeen_ = false;
    DetectChanges(b);
  }
  for (Collider* c : movedColliders_) {
    c->moveSeen_ = false;
    DetectChanges(c);
  }
  movedBodies_.clear();
  movedColliders_.clear();
  ProcessDirty();
  dirty_ = !dirtyColliders_.empty() || !dirtyBodies_.empty() || !dirtyJoints_.empty();
}

void PhysicsWorld::GatherMoved(SceneObject* o) {
  if (o->trackedHere() > 0) {
    static const TypeInfo& colliderType = Collider::StaticType();
    static const TypeInfo& bodyType = Rigidbody::StaticType();
    for (const auto& component : o->components()) {
      const TypeInfo& type = component->GetType();
      if (type.IsA(colliderType)) {
        auto* c = static_cast<Collider*>(component.get());
        if (c->world_ != this || c->moveSeen_) continue;
        c->moveSeen_ = true;
        movedColliders_.push_back(c);
      } else if (type.IsA(bodyType)) {
        auto* b = static_cast<Rigidbody*>(component.get());
        if (b->world_ != this || b->moveSeen_) continue;
        b->moveSeen_ = true;
        movedBodies_.push_back(b);
      }
    }
  }
  for (const auto& child : o->children())
    if (child->trackedBelow() > 0) GatherMoved(child.get());
}

void PhysicsWorld::DetectChanges(Rigidbody* b) {
  if (!b->inWorld_) return;
  const Transform* t = b->transform();
  Vector3 p = t->position();
  Quaternion r = t->rotation();
  if (p == b->pos_ && r == b->rot_) return;
  b->pos_ = p;
  b->rot_ = r;
  PlaceBody(b, b->teleport_ || !b->isKinematic_);
  b->teleport_ = false;
}

void PhysicsWorld::DetectChanges(Collider* c) {
  if (c->dirty_) return;
  if (ChainHash(c->sceneObject()) != c->chain_) {
    MarkDirty(c);
    return;
  }
  Vector3 scale = c->WorldScale();
  if (c->role_ == Collider::Role::Part) {
    Vector3 p;
    Quaternion q;
    PartPlacement(c, c->body_, p, q);
    if (p != c->pos_ || q != c->rot_ || scale != c->scale_) {
      MarkDirty(c);
      return;
    }
  } else if (c->role_ != Collider::Role::None) {
    if (scale != c->scale_) {
      MarkDirty(c);
      return;
    }
    Vector3 p = c->transform()->TransformPoint(c->center_);
    Quaternion q = c->transform()->rotation();
    if (p != c->pos_ || q != c->rot_) {
      c->pos_ = p;
      c->rot_ = q;
      MoveStandalone(c);
    }
  }
  int layer = LayerOf(c);
  if (layer != c->layer_) {
    c->layer_ = layer;
    Refresh(c->role_ == Collider::Role::Part ? static_cast<btCollisionObject*>(c->body_->body_.get()) : c->object_.get());
  }
}

void PhysicsWorld::ProcessDirty() {
  if (dirtyColliders_.empty() && dirtyBodies_.empty() && dirtyJoints_.empty()) return;
  // Each changed collider finds its body again; bodies that gain or lose parts are rebuilt.
  std::vector<Collider*> colliders = std::move(dirtyColliders_);
  dirtyColliders_.clear();
  for (Collider* c : colliders) {
    Release(c);
    Rigidbody* body = FindBody(c);
    c->body_ = body;
    c->role_ = c->isTrigger_ ? Collider::Role::Trigger : body ? Collider::Role::Part : Collider::Role::Static;
    if (body) {
      body->attached_.push_back(c);
      if (c->role_ == Collider::Role::Part) MarkDirty(body);
    }
  }
  std::vector<Rigidbody*> bodies = std::move(dirtyBodies_);
  dirtyBodies_.clear();
  for (Rigidbody* b : bodies) DetachBody(b);
  for (Collider* c : colliders) {
    c->dirty_ = false;
    c->chain_ = ChainHash(c->sceneObject());
    c->layer_ = LayerOf(c);
    Vector3 scale = c->WorldScale();
    if (!c->shape_ || c->shapeDirty_ || scale != c->scale_) {
      c->shape_ = c->MakeShape(scale);
      c->shape_->setUserPointer(c);
      c->scale_ = scale;
      c->shapeDirty_ = false;
    }
    if (c->role_ == Collider::Role::Part) {
      PartPlacement(c, c->body_, c->pos_, c->rot_);
    } else {
      c->pos_ = c->transform()->TransformPoint(c->center_);
      c->rot_ = c->transform()->rotation();
      AddStandalone(c);
    }
  }
  for (Rigidbody* b : bodies) {
    b->dirty_ = false;
    if (b->world_ == this) BuildBody(b);
  }
  std::vector<Joint*> joints = std::move(dirtyJoints_);
  dirtyJoints_.clear();
  for (Joint* j : joints) {
    j->dirty_ = false;
    if (j->builtA_) {
      j->Drop();
      jointPairs_.erase(Ordered(j->builtA_, j->builtB_));
      Refresh(j->builtA_->inWorld_ ? j->builtA_->body_.get() : nullptr);
      if (j->builtB_) Refresh(j->builtB_->inWorld_ ? j->builtB_->body_.get() : nullptr);
      j->builtA_ = j->builtB_ = nullptr;
    }
    Rigidbody* a = j->OwnBody();
    Rigidbody* b = j->connectedBody_.get();
    if (!a || !a->inWorld_ || a == b) continue;
    if (b && (b->world_ != this || !b->inWorld_)) continue;
    j->Configure();
    j->builtA_ = a;
    j->builtB_ = b;
    j->Build();
    if (b && !j->enableCollision_) {
      jointPairs_.insert(Ordered(a, b));
      Refresh(a->body_.get());
      Refresh(b->body_.get());
    }
  }
}

void PhysicsWorld::Release(Collider* c) {
  queries_.ChangedAll();
  if (c->object_ && c->object_->getBroadphaseHandle()) world_->removeCollisionObject(c->object_.get());
  if (c->body_) {
    std::erase(c->body_->attached_, c);
    if (c->role_ == Collider::Role::Part) MarkDirty(c->body_);
  }
  c->body_ = nullptr;
  c->role_ = Collider::Role::None;
}

void PhysicsWorld::DropJointsOf(Rigidbody* b) {
  for (Joint* j : joints_) {
    if (j->builtA_ != b && j->builtB_ != b) continue;
    j->Drop();
    jointPairs_.erase(Ordered(j->builtA_, j->builtB_));
    j->builtA_ = j->builtB_ = nullptr;
    MarkDirty(j);
  }
}

void PhysicsWorld::DetachBody(Rigidbody* b) {
  queries_.ChangedAll();
  DropJointsOf(b);
  if (b->inWorld_) world_->removeRigidBody(b->body_.get());
  b->inWorld_ = false;
  b->body_->setCollisionShape(b->empty_.get());
  b->compound_.reset();
}

void PhysicsWorld::BuildBody(Rigidbody* b) {
  queries_.ChangedAll();
  b->parts_.clear();
  for (Collider* c : b->attached_)
    if (c->role_ == Collider::Role::Part) b->parts_.push_back(c);
  std::sort(b->parts_.begin(), b->parts_.end(),
            [](const Collider* x, const Collider* y) { return x->GetInstanceID() < y->GetInstanceID(); });

  if (b->autoCenterOfMass_) {
    Vector3 sum(0.0f);
    float total = 0.0f;
    for (const Collider* c : b->parts_) {
      float v = c->Volume(c->scale_);
      sum += c->pos_ * v;
      total += v;
    }
    b->com_ = total > 0.0f ? sum / total : Vector3(0.0f);
  } else {
    b->com_ = b->centerOfMass_;
  }

  const Quaternion identity(1.0f, 0.0f, 0.0f, 0.0f);
  btCollisionShape* shape = b->empty_.get();
  if (b->parts_.size() == 1 && b->parts_[0]->rot_ == identity && b->parts_[0]->pos_ == b->com_) {
    shape = b->parts_[0]->shape_.get();
  } else if (!b->parts_.empty()) {
    b->compound_ = std::make_unique<btCompoundShape>(b->parts_.size() > 8, int(b->parts_.size()));
    for (const Collider* c : b->parts_) b->compound_->addChildShape(ToBt(c->rot_, c->pos_ - b->com_), c->shape_.get());
    shape = b->compound_.get();
  }
  b->body_->setCollisionShape(shape);

  const Transform* t = b->transform();
  b->pos_ = t->position();
  b->rot_ = t->rotation();
  b->inWorld_ = true;
  b->ApplyMassProps();
  b->ApplyFlags();
  b->ApplyFactors();
  world_->addRigidBody(b->body_.get(), 1, -1);
  b->ApplyFlags();
  PlaceBody(b, true);
  b->teleport_ = false;
  // Its triggers' pairs depend on whether it detects collisions.
  for (Collider* c : b->attached_)
    if (c->role_ == Collider::Role::Trigger) Refresh(c->object_.get());
  // Joints waiting for this body can be built now.
  for (Joint* j : joints_)
    if (j->sceneObject() == b->sceneObject() || j->connectedBody_.get() == b) MarkDirty(j);
}

uint32_t PhysicsWorld::LayersOf(const btCollisionObject* o) {
  if (o->getUserIndex() == kColliderTag) {
    const auto* c = static_cast<const Collider*>(o->getUserPointer());
    return Bit(c->layer_) | Bit(LayerOf(c));
  }
  if (o->getUserIndex() != kBodyTag) return ~uint32_t(0);
  uint32_t layers = 0;
  for (const Collider* c : static_cast<const Rigidbody*>(o->getUserPointer())->parts_)
    layers |= Bit(c->layer_) | Bit(LayerOf(c));
  return layers;
}

void PhysicsWorld::PlaceBody(Rigidbody* b, bool jump) {
  btRigidBody* body = b->body_.get();
  queries_.Changed(LayersOf(body));
  btTransform t = ToBt(b->rot_, b->pos_ + b->rot_ * b->com_);
  body->setWorldTransform(t);
  // A kinematic body that is not jumping keeps its last step's placement there, so that the next
  // step sweeps it across and gives it the velocity of the move.
  if (jump || !b->isKinematic_) body->setInterpolationWorldTransform(t);
  body->updateInertiaTensor();
  if (!b->isKinematic_) body->activate(true);
  world_->updateSingleAabb(body);
}

void PhysicsWorld::AddStandalone(Collider* c) {
  if (!c->object_) {
    c->object_ = std::make_unique<btCollisionObject>();
    c->object_->setUserPointer(c);
    c->object_->setUserIndex(kColliderTag);
  }
  queries_.ChangedAll();
  btCollisionObject* o = c->object_.get();
  o->setCollisionShape(c->shape_.get());
  o->setWorldTransform(ToBt(c->rot_, c->pos_));
  if (c->role_ == Collider::Role::Trigger) {
    o->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT);
    o->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    o->forceActivationState(ISLAND_SLEEPING);
  }
  world_->addCollisionObject(o, 1, -1);
  btVector3 lo, hi;
  o->getCollisionShape()->getAabb(o->getWorldTransform(), lo, hi);
  WakeAround(lo, hi);
}

void PhysicsWorld::MoveStandalone(Collider* c) {
  btCollisionObject* o = c->object_.get();
  if (!o || !o->getBroadphaseHandle()) return;
  queries_.Changed(LayersOf(o));
  btVector3 lo0, hi0, lo1, hi1;
  o->getCollisionShape()->getAabb(o->getWorldTransform(), lo0, hi0);
  o->setWorldTransform(ToBt(c->rot_, c->pos_));
  world_->updateSingleAabb(o);
  if (c->role_ != Collider::Role::Static) return;
  o->getCollisionShape()->getAabb(o->getWorldTransform(), lo1, hi1);
  lo0.setMin(lo1);
  hi0.setMax(hi1);
  WakeAround(lo0, hi0);
}

void PhysicsWorld::Refresh(btCollisionObject* o) {
  if (!o || !o->getBroadphaseHandle()) return;
  queries_.ChangedAll();
  world_->refreshBroadphaseProxy(o);
  btVector3 lo, hi;
  o->getCollisionShape()->getAabb(o->getWorldTransform(), lo, hi);
  WakeAround(lo, hi);
}

void PhysicsWorld::RefreshAll() {
  Sync();
  auto& objects = world_->getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) Refresh(objects[i]);
}

void PhysicsWorld::WakeAround(const btVector3& min, const btVector3& max) {
  Waker waker;
  broadphase_->aabbTest(min, max, waker);
}

// --- step ---

void PhysicsWorld::FixedSimulate(float dt) {
  Sync();
  for (Rigidbody* b : bodies_)
    if (b->inWorld_) PrepareStep(b, dt);
  for (Joint* j : joints_)
    if (j->builtA_) j->PreStep(dt);
  // A trigger's overlap is this step's alone: a kept point of a pair that Bullet has not tested
  // afresh would keep reporting the pair, until the broadphase's lazy clean-up drops it at a step
  // that depends on how many other pairs the world holds.
  for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    if (!m->getBody0()->hasContactResponse() || !m->getBody1()->hasContactResponse()) m->clearManifold();
  }
  world_->stepSimulation(dt, 0, dt);
  queries_.ChangedAll();
  for (Rigidbody* b : bodies_)
    if (b->inWorld_) FinishStep(b);
  aabbsStale_ = true;
  CollectTouches();
}

void PhysicsWorld::PrepareStep(Rigidbody* b, float dt) {
  btRigidBody* body = b->body_.get();
  b->moved_ = false;
  if (b->movePosition_ || b->moveRotation_) {
    Vector3 p = b->movePosition_.value_or(b->pos_);
    Quaternion r = b->moveRotation_ ? glm::normalize(*b->moveRotation_) : b->rot_;
    b->movePosition_.reset();
    b->moveRotation_.reset();
    btTransform t = ToBt(r, p + r * b->com_);
    body->setWorldTransform(t);
    if (!b->isKinematic_) {
      body->setInterpolationWorldTransform(t);
      body->activate(true);
    }
    body->updateInertiaTensor();
    b->moved_ = true;
  }
  if (b->isKinematic_) return;
  if (body->isActive()) {
    btVector3 v = body->getLinearVelocity();
    btVector3 w = body->getAngularVelocity();
    if (b->drag_ > 0.0f) v *= std::max(0.0f, 1.0f - b->drag_ * dt);
    if (b->angularDrag_ > 0.0f) w *= std::max(0.0f, 1.0f - b->angularDrag_ * dt);
    w += ToBt(b->angularAcceleration_ * dt) * body->getAngularFactor();
    btScalar speed = w.length();
    if (speed > b->maxAngularVelocity_ && speed > 0) w *= b->maxAngularVelocity_ / speed;
    body->setLinearVelocity(v);
    body->setAngularVelocity(w);
  }
  b->angularAcceleration_ = Vector3(0.0f);
  b->stepVelocity_ = ToGlm(body->getLinearVelocity());
}

void PhysicsWorld::FinishStep(Rigidbody* b) {
  btRigidBody* body = b->body_.get();
  // A kinematic body's velocity comes from its move in this step.
  if (b->isKinematic_) b->stepVelocity_ = ToGlm(body->getLinearVelocity());
  bool simulated = !b->isKinematic_ && body->isActive();
  if (!simulated && !b->moved_) return;
  if (simulated) {
    btVector3 w = body->getAngularVelocity();
    btScalar speed = w.length();
    if (speed > b->maxAngularVelocity_ && speed > 0) body->setAngularVelocity(w * (b->maxAngularVelocity_ / speed));
  }
  const btTransform& t = body->getWorldTransform();
  bool rotationFrozen = (b->constraints_ & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation;
  Quaternion r = rotationFrozen && !b->moved_ ? b->rot_ : glm::normalize(ToGlm(t.getRotation()));
  Vector3 p = ToGlm(t.getOrigin()) - r * b->com_;
  if (!b->moved_) {
    // Frozen axes keep their exact value.
    for (int axis = 0; axis < 3; ++axis)
      if (Any(b->constraints_ & RigidbodyConstraints(2 << axis))) p[axis] = b->pos_[axis];
  }
  Transform* tr = b->transform();
  if (p != b->pos_) tr->SetPosition(p);
  if (r != b->rot_) tr->SetRotation(r);
  b->pos_ = tr->position();
  b->rot_ = tr->rotation();
  b->moved_ = false;
}

void PhysicsWorld::CollectTouches() {
  auto side = [](const Collider* c) {
    return ContactTracker::Side{c->GetInstanceID(), c->body_ ? c->body_->GetInstanceID() : 0,
                                c->body_ ? c->body_->stepVelocity_ : Vector3(0.0f)};
  };
  int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    int n = m->getNumContacts();
    if (n == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    // Only compound bodies need the per-point child index.
    bool compound0 = o0->getCollisionShape()->isCompound(), compound1 = o1->getCollisionShape()->isCompound();
    Collider* whole0 = compound0 ? nullptr : PartOf(o0, -1);
    Collider* whole1 = compound1 ? nullptr : PartOf(o1, -1);
    for (int k = 0; k < n; ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      Collider* c0 = compound0 ? PartOf(o0, pt.m_index0) : whole0;
      Collider* c1 = compound1 ? PartOf(o1, pt.m_index1) : whole1;
      if (!c0 || !c1 || c0->world_ != this || c1->world_ != this) continue;
      bool trigger = c0->role_ == Collider::Role::Trigger || c1->role_ == Collider::Role::Trigger;
      if (pt.getDistance() > (trigger ? 0.0f : kContactOffset)) continue;
      Vector3 point = (ToGlm(pt.getPositionWorldOnA()) + ToGlm(pt.getPositionWorldOnB())) * 0.5f;
      contacts_.Add(side(c0), side(c1), trigger, {point, ToGlm(pt.m_normalWorldOnB), pt.getDistance()},
                    float(pt.getAppliedImpulse()));
    }
  }
  contacts_.EndStep();
}

void PhysicsWorld::FixedDispatch() {
  for (size_t i = 0; i < contacts_.events().size(); ++i) {
    DispatchSide(i, true);
    DispatchSide(i, false);
  }
  contacts_.ClearEvents();
}

Collider* PhysicsWorld::RegisteredCollider(uint64_t id) const {
  auto it = colliderIds_.find(id);
  return it == colliderIds_.end() ? nullptr : it->second;
}

Rigidbody* PhysicsWorld::RegisteredBody(uint64_t id) const {
  auto it = bodyIds_.find(id);
  return it == bodyIds_.end() ? nullptr : it->second;
}

void PhysicsWorld::DispatchSide(size_t index, bool sideA) {
  using Phase = ContactTracker::Phase;
  auto touch = [&]() -> const ContactTracker::Touch& { return contacts_.events()[index].touch; };
  Collider* self = nullptr;
  Collider* other = nullptr;
  // Both sides are looked up first and again after a handler made the world forget something.
  std::optional<uint64_t> seen;
  auto alive = [&]() {
    if (seen != forgotten_) {
      seen = forgotten_;
      self = RegisteredCollider(sideA ? touch().a : touch().b);
      other = RegisteredCollider(sideA ? touch().b : touch().a);
    }
    return self && other;
  };
  if (!alive()) return;
  const Phase phase = contacts_.events()[index].phase;
  const bool trigger = touch().trigger;
  bool built = false;
  static const TypeInfo& behaviourType = Behaviour::StaticType();

  SceneObject* objects[2] = {self->sceneObject(), nullptr};
  if (Rigidbody* body = RegisteredBody(sideA ? touch().bodyA : touch().bodyB); body && body->sceneObject() != objects[0])
    objects[1] = body->sceneObject();
  for (SceneObject* o : objects) {
    if (!o || !alive()) return;
    receivers_.clear();
    for (auto& c : o->components())
      if (c->GetType().IsA(behaviourType)) receivers_.emplace_back(static_cast<Behaviour*>(c.get()));
    if (receivers_.empty()) continue;
    if (!trigger && !built) {
      const ContactTracker::Touch& t = touch();
      Rigidbody* theirBody = RegisteredBody(sideA ? t.bodyB : t.bodyA);
      SceneObject* theirObject = theirBody ? theirBody->sceneObject() : other->sceneObject();
      float sign = sideA ? 1.0f : -1.0f;
      collision_.collider = other;
      collision_.rigidbody = theirBody;
      collision_.sceneObject = theirObject;
      collision_.transform = theirObject->transform();
      collision_.contacts.clear();
      for (int k = 0; k < t.count; ++k) {
        const ContactTracker::Point& p = contacts_.contacts()[size_t(t.first + k)];
        collision_.contacts.push_back({p.point, p.normal * sign, p.separation, self, other});
      }
      collision_.relativeVelocity = t.relativeVelocity * sign;
      collision_.impulse = t.impulse * sign;
      built = true;
    }
    for (auto& ref : receivers_) {
      if (!alive()) return;
      Behaviour* b = ref.get();
      if (!b || !b->isActiveAndEnabled()) continue;
      switch (phase) {
        case Phase::Enter: trigger ? b->OnTriggerEnter(other) : b->OnCollisionEnter(collision_); break;
        case Phase::Stay: trigger ? b->OnTriggerStay(other) : b->OnCollisionStay(collision_); break;
        case Phase::Exit: trigger ? b->OnTriggerExit(other) : b->OnCollisionExit(collision_); break;
      }
    }
  }
}

// --- queries ---

void PhysicsWorld::PrepareQuery() {
  Sync();
  if (!aabbsStale_) return;
  for (Rigidbody* b : bodies_)
    if (b->inWorld_ && b->body_->isActive()) world_->updateSingleAabb(b->body_.get());
  aabbsStale_ = false;
}

float PhysicsWorld::Reach(const Vector3& origin, const Vector3& d, float maxDistance, float radius) const {
  btVector3 lo, hi;
  broadphase_->getBroadphaseAabb(lo, hi);
  btVector3 pad(radius + 1.0f, radius + 1.0f, radius + 1.0f);
  lo -= pad;
  hi += pad;
  float t0 = 0.0f, t1 = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    float o = origin[axis], dir = d[axis];
    if (std::fabs(dir) < 1e-12f) {
      if (o < lo[axis] || o > hi[axis]) return -1.0f;
      continue;
    }
    float ta = (lo[axis] - o) / dir, tb = (hi[axis] - o) / dir;
    t0 = std::max(t0, std::min(ta, tb));
    t1 = std::min(t1, std::max(ta, tb));
  }
  return t1 >= t0 ? t1 : -1.0f;
}

namespace {
void Finish(std::vector<Hit>& raw, const btVector3& from, const btVector3& to, float reach, bool all, bool usePoint,
            std::vector<RaycastHit>& hits) {
  std::sort(raw.begin(), raw.end(), [](const Hit& x, const Hit& y) {
    if (x.fraction != y.fraction) return x.fraction < y.fraction;
    return x.collider->GetInstanceID() < y.collider->GetInstanceID();
  });
  for (const Hit& h : raw) {
    RaycastHit rh;
    rh.collider = h.collider;
    Rigidbody* body = h.collider->attachedRigidbody();
    rh.rigidbody = body;
    rh.transform = body ? body->transform() : h.collider->transform();
    rh.point = usePoint ? ToGlm(h.point) : ToGlm(from.lerp(to, h.fraction));
    rh.normal = glm::normalize(ToGlm(h.normal));
    rh.distance = float(h.fraction) * reach;
    hits.push_back(rh);
    if (!all) break;
  }
}
}  // namespace

bool PhysicsWorld::RayCast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction q, bool all, std::vector<RaycastHit>& hits) {
  hits.clear();
  float length = glm::length(direction);
  if (!(length > 0.0f) || !(maxDistance > 0.0f)) return false;
  PrepareQuery();
  Vector3 d = direction / length;
  float reach = Reach(origin, d, maxDistance, 0.0f);
  if (!(reach > 0.0f)) return false;
  btVector3 from = ToBt(origin), to = ToBt(origin + d * reach);
  const bool triggers = TriggersHit(*this, q);
  QueryCache::Key key = QueryKey(all ? kRayAllQuery : kRayQuery, triggers, layerMask);
  PutVector(key, 0, from);
  PutVector(key, 3, to);
  key.numbers[6] = Bits(reach);
  if (const QueryCache::Entry* kept = queries_.Find(key)) {
    hits = kept->hits;
    return !hits.empty();
  }
  RayCollector cb(layerMask, triggers, all);
  RayWalk walk(cb, from, to);
  broadphase_->rayTest(from, to, walk);
  Finish(cb.hits, from, to, reach, all, false, hits);
  queries_.Store(key).hits = hits;
  return !hits.empty();
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              int layerMask, QueryTriggerInteraction q, bool all, std::vector<RaycastHit>& hits) {
  hits.clear();
  float length = glm::length(direction);
  if (!(length > 0.0f) || !(maxDistance > 0.0f) || !(radius >= 0.0f)) return false;
  PrepareQuery();
  Vector3 d = direction / length;
  float reach = Reach(origin, d, maxDistance, radius);
  if (!(reach > 0.0f)) return false;
  btSphereShape sphere(radius);
  btTransform from = ToBt(Quaternion(1.0f, 0.0f, 0.0f, 0.0f), origin);
  btTransform to = ToBt(Quaternion(1.0f, 0.0f, 0.0f, 0.0f), origin + d * reach);
  const bool triggers = TriggersHit(*this, q);
  QueryCache::Key key = QueryKey(all ? kSphereAllQuery : kSphereQuery, triggers, layerMask);
  PutVector(key, 0, from.getOrigin());
  PutVector(key, 3, to.getOrigin());
  key.numbers[6] = Bits(reach);
  key.numbers[7] = Bits(radius);
  if (const QueryCache::Entry* kept = queries_.Find(key)) {
    hits = kept->hits;
    return !hits.empty();
  }
  SweepCollector cb(layerMask, triggers, all);
  world_->convexSweepTest(&sphere, from, to, cb, 0.0f);
  Finish(cb.hits, from.getOrigin(), to.getOrigin(), reach, all, true, hits);
  queries_.Store(key).hits = hits;
  return !hits.empty();
}

namespace {
// The numbers that make a probe shape, for the query cache; false for shapes it does not know.
bool PutShape(QueryCache::Key& key, const btConvexShape& shape) {
  key.kind |= uint32_t(shape.getShapeType()) << 16;
  key.numbers[3] = Bits(shape.getMargin());
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      PutVector(key, 0, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
      return true;
    case SPHERE_SHAPE_PROXYTYPE:
      key.numbers[0] = Bits(static_cast<const btSphereShape&>(shape).getRadius());
      return true;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      key.numbers[0] = Bits(capsule.getRadius());
      key.numbers[1] = Bits(capsule.getHalfHeight());
      key.numbers[2] = uint32_t(capsule.getUpAxis());
      return true;
    }
    default:
      return false;
  }
}
}  // namespace

std::vector<Collider*> PhysicsWorld::Overlap(const btConvexShape& shape, const btTransform& placement, int layerMask,
                                             QueryTriggerInteraction q, bool firstOnly) {
  PrepareQuery();
  const bool triggers = TriggersHit(*this, q);
  QueryCache::Key key = QueryKey(kOverlapQuery, triggers, layerMask);
  const bool known = PutShape(key, shape);
  for (int row = 0; row < 3; ++row) PutVector(key, 4 + size_t(row) * 3, placement.getBasis()[row]);
  PutVector(key, 13, placement.getOrigin());
  std::vector<Collider*> found;
  if (const QueryCache::Entry* kept = known ? queries_.Find(key) : nullptr) {
    found = kept->colliders;
  } else {
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
    probe.setWorldTransform(placement);
    OverlapCollector cb(&probe, layerMask, triggers);
    btVector3 lo, hi;
    shape.getAabb(placement, lo, hi);
    OverlapWalk walk(*world_, probe, shape, cb);
    broadphase_->aabbTest(lo, hi, walk);
    found = std::move(cb.found);
    std::sort(found.begin(), found.end(),
              [](const Collider* x, const Collider* y) { return x->GetInstanceID() < y->GetInstanceID(); });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    if (known) queries_.Store(key).colliders = found;
  }
  if (firstOnly && found.size() > 1) found.erase(found.begin() + 1, found.end());
  return found;
}

}  // namespace engine
