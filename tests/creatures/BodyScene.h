#pragma once
#include "tests/support/Frames.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/FloorDetector.h"
#include "creatures/PathFinder.h"
#include "creatures/PathManager.h"
#include "creatures/WayPoint.h"
#include "engine/core/Core.h"
#include "engine/data/Data.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/Layers.h"
#include "framework/services/EffectsManager.h"
#include "tests/support/EffectDefs.h"
#include "framework/services/AudioManager.h"
#include "framework/services/MainSystem.h"
#include "traps/base/Platform.h"
#include "traps/base/Trap.h"

namespace bodytest {

using namespace Tolvan::Blorins::BlorinsWorld;
using engine::Vector3;

// A trap that carries whoever stands on it with its own constant velocity: a kinematic body that
// moves itself by that velocity every physics step.
class CarrierTrap : public Trap {
  ENGINE_TYPE(CarrierTrap, Trap)

  Vector3 velocity(Character*) override { return carry; }

  Vector3 carry{0.0f};

 protected:
  void FixedUpdate() override {
    Trap::FixedUpdate();
    if (auto* body = sceneObject()->GetComponent<engine::Rigidbody>())
      body->MovePosition(body->position() + carry * engine::Time::fixedDeltaTime());
  }
};

// The game's layer names, known to the physics layer of this engine.
inline void RegisterGameLayers() {
  for (int layer = 8; layer <= 13; ++layer)
    engine::LayerMask::SetLayerName(layer, std::string(Tolvan::Layers::LayerToName(layer)));
}

// Scenes built in code around the creature template.
class BodyTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameLayers(); }

  // A box whose top face is at `top`, centred on (x, z), carrying a Platform (or a subclass) of
  // the given type; tagged "Walkable" unless told otherwise.
  template <class P = Platform>
  P* Slab(const std::string& name, const Vector3& topCentre, const Vector3& size, PlatformType type,
          bool walkable = true) {
    auto* o = engine::SceneObject::Create(name);
    o->transform()->SetPosition(topCentre - Vector3(0.0f, size.y * 0.5f, 0.0f));
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    if (walkable) o->SetTag("Walkable");
    P* platform = o->template AddComponent<P>();
    platform->_type = type;
    return platform;
  }

  // A kinematic carrier slab.
  CarrierTrap* Carrier(const std::string& name, const Vector3& topCentre, const Vector3& size, PlatformType type,
                       const Vector3& carry) {
    auto* o = engine::SceneObject::Create(name);
    o->transform()->SetPosition(topCentre - Vector3(0.0f, size.y * 0.5f, 0.0f));
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    o->SetTag("Walkable");
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* trap = o->AddComponent<CarrierTrap>();
    trap->_type = type;
    trap->carry = carry;
    return trap;
  }

  // A root service object whose effects manager holds the effects deaths and landings launch.
  static void AddRootWithEffects() {
    auto* rootObject = engine::SceneObject::Create("MainSystem");
    auto* root = rootObject->AddComponent<Tolvan::MainSystem>();
    auto* effectsObject = engine::SceneObject::Create("Effects", rootObject->transform());
    effectsObject->SetActive(false);
    root->_effectsManager = effectsObject->AddComponent<EffectsManager>();
    LoadTestEffects(root->_effectsManager.get(), {"Ploof", "Blorin_explode"});
    root->_audioManager = engine::SceneObject::Create("Audio", rootObject->transform())->AddComponent<Tolvan::AudioManager>();
  }

  // A copy of the creature template standing at `feet`, its machine in the appearing state as
  // the roster leaves it.
  Character* Creature(const Vector3& feet, const std::string& name = "Blorin") {
    auto* creatureTemplate = engine::AssetDatabase::Get().Load<engine::Template>("templates/creature.json");
    EXPECT_NE(creatureTemplate, nullptr);
    if (!creatureTemplate) return nullptr;
    engine::SceneObject* o = engine::Instantiate(creatureTemplate->root(), feet, engine::Quaternion(1, 0, 0, 0));
    o->SetName(name);
    auto* character = o->GetComponent<Character>();
    character->Init(nullptr);
    CharacterStates* machine = character->states();
    machine->currentState = machine->appearingPipe;
    return character;
  }

  WayPoint* Way(const std::string& name, const Vector3& position, engine::Transform* parent = nullptr,
                WayPoint::Type type = WayPoint::Type::Path) {
    auto* o = parent ? engine::SceneObject::Create(name, parent) : engine::SceneObject::Create(name);
    o->transform()->SetPosition(position);
    auto* wp = o->AddComponent<WayPoint>();
    wp->_type = type;
    return wp;
  }
  static void LinkBoth(WayPoint* a, WayPoint* b) {
    a->_linkedWayPoints.emplace_back(b);
    b->_linkedWayPoints.emplace_back(a);
  }
  // Made after the way points, so that its creation step finds them all.
  PathManager* Graph() { return engine::SceneObject::Create("PathManager")->AddComponent<PathManager>(); }

  // Steps whole frames until pred holds or `maxSeconds` of game time have passed.
  template <class Pred>
  bool RunSecondsUntil(Pred pred, float maxSeconds) {
    return testsupport::RunSecondsUntil(engine, pred, maxSeconds);
  }

  engine::Engine engine;
};

}  // namespace bodytest
