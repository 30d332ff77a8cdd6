#pragma once
#include <optional>
#include <string>

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "engine/core/Core.h"
#include "engine/math/Rotation.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace testsupport {

// Where a creature built in code stands and what its root carries besides the body.
struct CreatureRigOptions {
  std::string name = "Creature";
  engine::Vector3 position{};
  std::optional<engine::Vector3> forward;
  std::optional<int> layer;
  // Built inactive, so that everything wakes together at Wake(), as a template's instance does.
  bool wakeLast = false;
  // A rigid body with frozen rotation and a capsule of radius 0.3 and height 1.
  bool body = true;
  bool gravity = true;
  engine::Vector3 capsuleCentre{};
};

// A creature assembled as its template has it: the root with its rigid body and capsule, then the
// collaborators that the body looks up once (added by the caller), then the body, then the state
// machine on a "States" child whose states are children of it.
template <class Machine = ::Tolvan::Blorins::BlorinsWorld::CharacterStates>
struct CreatureRig {
  using Character = ::Tolvan::Blorins::BlorinsWorld::Character;

  template <class Body = Character, class AddCollaborators>
  static CreatureRig Build(const CreatureRigOptions& o, AddCollaborators addCollaborators) {
    CreatureRig rig;
    rig.root = engine::SceneObject::Create(o.name);
    if (o.wakeLast) rig.root->SetActive(false);
    if (o.layer) rig.root->SetLayer(*o.layer);
    rig.root->transform()->SetPosition(o.position);
    if (o.forward) rig.root->transform()->SetRotation(engine::LookRotation(*o.forward));
    if (o.body) {
      rig.body = rig.root->template AddComponent<engine::Rigidbody>();
      if (!o.gravity) rig.body->SetUseGravity(false);
      rig.body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
      rig.capsule = rig.root->template AddComponent<engine::CapsuleCollider>();
      rig.capsule->SetRadius(0.3f);
      rig.capsule->SetHeight(1.0f);
      if (o.capsuleCentre != engine::Vector3{}) rig.capsule->SetCenter(o.capsuleCentre);
    }
    addCollaborators(rig.root);
    rig.character = rig.root->template AddComponent<Body>();
    rig.states = engine::SceneObject::Create("States", rig.root->transform())->template AddComponent<Machine>();
    rig.states->character = rig.character;
    return rig;
  }

  // A state of type T on a child of the machine, switched off unless `active`.
  template <class T>
  T* AddState(const std::string& name, bool active) {
    auto* object = engine::SceneObject::Create(name, states->transform());
    if (!active) object->SetActive(false);
    T* state = object->template AddComponent<T>();
    state->characterStates = states;
    return state;
  }

  void Wake() { root->SetActive(true); }

  engine::SceneObject* root = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::CapsuleCollider* capsule = nullptr;
  Character* character = nullptr;
  Machine* states = nullptr;
};

}  // namespace testsupport
