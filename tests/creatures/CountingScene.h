#pragma once
#include <string>
#include <vector>

#include "creatures/Character.h"
#include "creatures/CharacterCountingBase.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace countingtest {

using Tolvan::Blorins::BlorinsWorld::Character;
using Tolvan::Blorins::BlorinsWorld::CharacterCountingBase;
using engine::Vector3;

// Moves its object by `step` every frame.
class Walker : public engine::Behaviour {
  ENGINE_TYPE(Walker, engine::Behaviour)
  Vector3 step{0.0f};

 protected:
  void Update() override { transform()->SetPosition(transform()->position() + step); }
};

// Colliders are added by their registered type: the collider headers alone cannot build one.
template <class C>
C* AddCollider(engine::SceneObject* o) {
  return static_cast<C*>(o->AddComponent(C::StaticType()));
}

// A trigger box of `size` centred at `centre`, carrying a counter of type T.
template <class T>
T* TriggerArea(const std::string& name, const Vector3& centre, const Vector3& size = Vector3(2.0f),
               engine::Transform* parent = nullptr) {
  auto* o = parent ? engine::SceneObject::Create(name, parent) : engine::SceneObject::Create(name);
  o->transform()->SetPosition(centre);
  auto* box = AddCollider<engine::BoxCollider>(o);
  box->SetSize(size);
  box->SetIsTrigger(true);
  return o->template AddComponent<T>();
}

// A small kinematic ball with a Character (or a subclass) that walks `step` a frame from `start`.
template <class C = Character>
C* WalkingCreature(const std::string& name, const Vector3& start, const Vector3& step) {
  auto* o = engine::SceneObject::Create(name);
  o->transform()->SetPosition(start);
  AddCollider<engine::SphereCollider>(o)->SetRadius(0.2f);
  auto* body = o->AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  o->AddComponent<Walker>()->step = step;
  return o->template AddComponent<C>();
}

// Every event of a counter, in order, each with the count the counter had when it was raised.
class CounterLog {
 public:
  explicit CounterLog(CharacterCountingBase* counter) : counter_(counter) {
    counter->onCharacterCounterEnter.Add(this, [this](CharacterCountingBase* c) { Note("counter enter", c); });
    counter->onCharacterCounterExit.Add(this, [this](CharacterCountingBase* c) { Note("counter exit", c); });
    counter->onCharacterCounterEmpty.Add(this, [this](CharacterCountingBase* c) { Note("counter empty", c); });
    counter->onCharacterEnterEvent.Add(this, [this](Character* c) { Note("enter " + c->name(), counter_); });
    counter->onCharacterExitEvent.Add(this, [this](Character* c) { Note("exit " + c->name(), counter_); });
    counter->onCharacterStayEvent.Add(this, [this](Character* c) {
      if (c) ++stays;
    });
  }
  CounterLog(const CounterLog&) = delete;
  CounterLog& operator=(const CounterLog&) = delete;

  std::vector<std::string> lines;
  int stays = 0;
  // Set when an event named another counter than the one it was raised by.
  bool wrongCounter = false;

 private:
  void Note(const std::string& what, CharacterCountingBase* c) {
    if (c != counter_) wrongCounter = true;
    lines.push_back(what + " " + std::to_string(counter_->GetCharactersCount()));
  }
  CharacterCountingBase* counter_;
};

}  // namespace countingtest
