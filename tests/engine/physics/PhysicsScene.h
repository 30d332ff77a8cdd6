/*
 * Builds small physics scenes and records what happens in them. The builders stack up: Box and
 * Sphere call Spawn for the object and add a collider to it, Floor calls Box, and Body and Log add
 * a component to the object their argument sits on. EventLog and Stepper are components with
 * function hooks, so a test can watch messages or act inside a fixed step without writing a class
 * of its own.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"

// Scene builders and an event recorder shared by the physics tests.
namespace physics_test {

using engine::Vector3;

// Writes every physics message it receives as "kind:other" and keeps the collisions it was given.
class EventLog : public engine::Behaviour {
 public:
  ENGINE_TYPE(EventLog, engine::Behaviour)
  std::vector<std::string> lines;
  // Filled on enter only; stay and exit leave just a line.
  std::vector<engine::Collision> collisions;
  // Both hooks are optional and run after the event is recorded, so a hook already finds its own
  // event in the lines.
  std::function<void(EventLog&, engine::Collider*)> onTriggerEnter;
  std::function<void(EventLog&, const engine::Collision&)> onCollisionEnter;

  // Counts the lines that begin with the kind and a colon. The colon makes the match exact:
  // "Collision" doesn't count "CollisionEnter:Floor".
  int Count(const std::string& kind) const {
    int n = 0;
    for (auto& l : lines)
      if (l.rfind(kind + ":", 0) == 0) ++n;
    return n;
  }

  void OnTriggerEnter(engine::Collider* other) override {
    lines.push_back("TriggerEnter:" + other->name());
    if (onTriggerEnter) onTriggerEnter(*this, other);
  }
  void OnTriggerStay(engine::Collider* other) override { lines.push_back("TriggerStay:" + other->name()); }
  void OnTriggerExit(engine::Collider* other) override { lines.push_back("TriggerExit:" + other->name()); }
  void OnCollisionEnter(const engine::Collision& c) override {
    lines.push_back("CollisionEnter:" + c.collider->name());
    collisions.push_back(c);
    if (onCollisionEnter) onCollisionEnter(*this, c);
  }
  void OnCollisionStay(const engine::Collision& c) override { lines.push_back("CollisionStay:" + c.collider->name()); }
  void OnCollisionExit(const engine::Collision& c) override { lines.push_back("CollisionExit:" + c.collider->name()); }
};

// Runs a function in every fixed step, before the physics step.
class Stepper : public engine::Behaviour {
 public:
  ENGINE_TYPE(Stepper, engine::Behaviour)
  std::function<void()> step;

 protected:
  void FixedUpdate() override {
    // Calling an empty std::function throws, so a Stepper without a function does nothing.
    if (step) step();
  }
};

// One frame is exactly one fixed step.
inline void OneStepPerFrame(engine::Engine& engine) { engine.time().steppedFrameSeconds = 0.02f; }

// The position is local when a parent is given and in world space otherwise: {3, 0, 0} under a
// parent at x = 2 ends up at x = 5 if the parent is neither turned nor scaled.
inline engine::SceneObject* Spawn(const std::string& name, const Vector3& position, engine::Transform* parent = nullptr) {
  auto* o = parent ? engine::SceneObject::Create(name, parent) : engine::SceneObject::Create(name);
  if (parent)
    o->transform()->SetLocalPosition(position);
  else
    o->transform()->SetPosition(position);
  return o;
}

// The size is the full edge length, not half of it. No body is added, so the box stays static
// unless it has a parent with a body or is passed to Body.
inline engine::BoxCollider* Box(const std::string& name, const Vector3& position, const Vector3& size,
                                engine::Transform* parent = nullptr) {
  auto* box = Spawn(name, position, parent)->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  return box;
}

inline engine::SphereCollider* Sphere(const std::string& name, const Vector3& position, float radius,
                                      engine::Transform* parent = nullptr) {
  auto* sphere = Spawn(name, position, parent)->AddComponent<engine::SphereCollider>();
  sphere->SetRadius(radius);
  return sphere;
}

// A floor whose top face is at y = 0.
inline engine::BoxCollider* Floor(const std::string& name = "Floor") {
  return Box(name, {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
}

// The body goes on the collider's own object. For a child collider this means a body of its own,
// which takes it out of the parent's body.
inline engine::Rigidbody* Body(engine::Collider* c, bool gravity = true, bool kinematic = false) {
  auto* rb = c->sceneObject()->AddComponent<engine::Rigidbody>();
  rb->SetUseGravity(gravity);
  rb->SetIsKinematic(kinematic);
  return rb;
}

inline EventLog* Log(engine::Component* c) { return c->sceneObject()->AddComponent<EventLog>(); }

}  // namespace physics_test
