#pragma once
#include "tests/support/CreatureRig.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

// A creature is built in the test's own unit, so every collaborator it looks up must be complete.
#include "creatures/Character.h"
#include "creatures/CharacterDetector.h"
#include "creatures/CharacterState.h"
#include "creatures/CharacterStates.h"
#include "creatures/FloorDetector.h"
#include "creatures/ObstacleDetector.h"
#include "creatures/PathFinder.h"
#include "engine/core/Core.h"
#include "engine/data/SceneFiles.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/RotationInterpolator.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "genome/CharacterFX.h"

namespace trapkinds {

using namespace Tolvan::Blorins::BlorinsWorld;
using engine::Quaternion;
using engine::Vector3;

// An animator with the two jump flags a launcher sets.
inline constexpr const char* kJumpController = R"({"kind": "AnimatorController", "name": "blorin",
    "parameters": [{"name": "jump_high", "type": "Bool"}, {"name": "jump_medium", "type": "Bool"}],
    "clips": [{"name": "idle", "length": 1.0, "loop": true}],
    "layers": [{"name": "Base Layer", "stateMachine": {"default": "idle", "states": [{"name": "idle", "clip": "idle"}]}}]})";

// A behaviour state that writes down the events it receives and then handles them as the base does.
class RecordingState : public CharacterState {
  ENGINE_TYPE(RecordingState, CharacterState)

  struct Jump {
    Vector3 velocity;
    bool rotate;
  };
  struct JumpTo {
    Vector3 target;
    float time;
    bool rotate;
  };

  void idle() override { calls.push_back("idle"); }
  void walk() override { calls.push_back("walk"); }
  void dance() override {
    calls.push_back("dance");
    CharacterState::dance();
  }
  void jump(const Vector3& velocity, bool rotate) override {
    jumps.push_back({velocity, rotate});
    CharacterState::jump(velocity, rotate);
  }
  void jumpTo(const Vector3& pos, float time, bool rotate) override {
    jumpTos.push_back({pos, time, rotate});
    if (!ignoresJumps) CharacterState::jumpTo(pos, time, rotate);
  }

  // Like a state that cannot jump (a creature coming out of its tube).
  bool ignoresJumps = false;

  std::vector<std::string> calls;
  std::vector<Jump> jumps;
  std::vector<JumpTo> jumpTos;
};

// Makes `json` the active scene, as a level file would be loaded.
inline void LoadScene(const std::string& name, const std::string& json) {
  const auto data = nlohmann::json::parse(json);
  engine::SceneManager::RegisterScene(name, [data, name](engine::Scene& scene, std::string& error) {
    return engine::ReadScene(data, scene, error, name + ".json");
  });
  engine::LogCapture log;
  ASSERT_TRUE(engine::SceneManager::LoadScene(name)) << log.Text();
}

// A creature's parts as the tests reach them.
struct Creature {
  Character* character = nullptr;
  CharacterStates* states = nullptr;
  RecordingState* state = nullptr;
  // The machine's jumping slot.
  RecordingState* jumping = nullptr;
  engine::Rigidbody* body = nullptr;
  FloorDetector* floor = nullptr;
  PathFinder* pathFinder = nullptr;

  Vector3 position() const { return character->transform()->position(); }
  void Face(const Vector3& forward) const { character->transform()->SetRotation(engine::LookRotation(forward)); }
};

// A creature standing at `position`, with a rigid body and capsule, a machine whose current state
// records its events (and whose jumping slot holds a second such state), and a floor sensor
// switched off that reports `grounded`; with a path follower when asked.
template <class CreatureType = Character>
inline Creature MakeCreature(const std::string& name, const Vector3& position, bool grounded = true,
                             bool withPathFinder = false) {
  Creature c;
  testsupport::CreatureRigOptions options;
  options.name = name;
  options.position = position;
  options.gravity = false;
  using Rig = testsupport::CreatureRig<CharacterStates>;
  Rig rig = Rig::Build<CreatureType>(options, [&](engine::SceneObject* root) {
    c.floor = root->AddComponent<FloorDetector>();
    c.floor->SetEnabled(false);
    c.floor->_hasFloor = grounded;
    if (withPathFinder) c.pathFinder = root->AddComponent<PathFinder>();
  });
  c.body = rig.body;
  c.character = rig.character;
  c.states = rig.states;
  c.state = rig.AddState<RecordingState>("Recording", true);
  c.states->currentState = c.state;
  c.jumping = rig.AddState<RecordingState>("Jumping", false);
  c.states->jumping = c.jumping;
  return c;
}

// A child object of `parent` (a root when none) at a world position.
inline engine::Transform* MakePoint(const std::string& name, const Vector3& position,
                                    engine::Transform* parent = nullptr) {
  auto* object = parent ? engine::SceneObject::Create(name, parent) : engine::SceneObject::Create(name);
  object->transform()->SetPosition(position);
  return object->transform();
}

// A box trigger volume at a position.
inline engine::BoxCollider* MakeTriggerBox(engine::SceneObject* object, const Vector3& size) {
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(true);
  return box;
}

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << engine::ToString(actual);
  EXPECT_NEAR(actual.y, expected.y, tolerance) << engine::ToString(actual);
  EXPECT_NEAR(actual.z, expected.z, tolerance) << engine::ToString(actual);
}

}  // namespace trapkinds
