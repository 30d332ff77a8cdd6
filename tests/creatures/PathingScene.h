/*
 * Builds small walking levels for tests in an engine of their own and keeps pointers to what was
 * made, so that a test can drive and inspect it. A test lays floors, walls and linked way points,
 * calls Build(), and then spawns creatures, which join the traffic map as they are made. Frames
 * then run on the shared engine until a condition holds. A creature spawned ahead of Build() is
 * not registered by Spawn().
 */
#pragma once
#include "tests/support/CreatureRig.h"
#include "tests/support/Frames.h"
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "creatures/BlorinStates.h"
#include "creatures/Character.h"
#include "creatures/CharacterDetector.h"
#include "creatures/FloorDetector.h"
#include "creatures/Idling.h"
#include "creatures/ObstacleDetector.h"
#include "creatures/PathFinder.h"
#include "creatures/PathManager.h"
#include "creatures/PathMapper.h"
#include "creatures/Walking.h"
#include "creatures/WayPoint.h"
#include "engine/core/Core.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/RotationInterpolator.h"
// The creature's collaborators must be complete wherever a creature is made.
#include "framework/services/AnimatorControllerWrapper.h"
#include "genome/CharacterFX.h"
#include "level/GameState.h"
#include "level/HatCollider.h"

namespace pathing {

namespace bw = Tolvan::Blorins::BlorinsWorld;
using bw::Character;
using bw::PathFinder;
using bw::PathManager;
using bw::PathMapper;
using bw::WayPoint;
using WalkableBy = WayPoint::WalkableBy;
using engine::Vector3;

// Layer numbers are bit positions: a mask needs 1 << layer, which gives 1, 256 and 16384 for these
// three.
constexpr int kFloorLayer = 0;
constexpr int kBlorinLayer = 8;
constexpr int kObstacleLayer = 14;

// A creature assembled as its template would be: body, sensors, path follower and a state machine
// with an idling and a walking state.
struct Creature {
  engine::SceneObject* root = nullptr;
  Character* character = nullptr;
  PathFinder* path = nullptr;
  bw::BlorinStates* states = nullptr;
  bw::FloorDetector* floor = nullptr;
  bw::ObstacleDetector* obstacles = nullptr;
  bw::CharacterDetector* detector = nullptr;
  engine::Rigidbody* body = nullptr;

  Vector3 position() const { return root->transform()->position(); }
  // Const covers only the pointers held here, so these calls still change the state machine. They
  // need a creature filled in by Spawn(), as the pointers start out null.
  void Walk() const { states->doWalk(); }
  void Idle() const { states->doIdle(); }
  bool walking() const { return states->IsInState<bw::Walking>(); }
};

// Builds level scenes of a fresh engine: a floor with its top at y = 0, way points on it, the
// graph, the traffic map and creatures. One frame is one physics step.
class PathingTest : public ::testing::Test {
 protected:
  PathingTest() {
    engine.time().steppedFrameSeconds = 0.02f;
    engine::LayerMask::SetLayerName(kBlorinLayer, "Blorin");
    engine::LayerMask::SetLayerName(kObstacleLayer, "Obstacle");
  }

  // The defaults put the top at -0.5 + 1 / 2 = 0 and reach 30 units from the origin along x and z.
  engine::BoxCollider* Floor(const Vector3& center = {0, -0.5f, 0}, const Vector3& size = {60, 1, 60}) {
    auto* object = engine::SceneObject::Create("Floor");
    object->SetTag("Walkable");
    object->transform()->SetPosition(center);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
  }

  // The default layer is in both of a creature's obstacle masks; kBlorinLayer would be in
  // onPathLayerMask only.
  engine::BoxCollider* Wall(const std::string& name, const Vector3& center, const Vector3& size,
                            int layer = kObstacleLayer) {
    auto* object = engine::SceneObject::Create(name);
    object->SetLayer(layer);
    object->transform()->SetPosition(center);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
  }

  template <class T = WayPoint>
  T* Add(const Vector3& position, engine::Transform* parent = nullptr) {
    const std::string name = "WP" + std::to_string(points.size());
    auto* object = parent ? engine::SceneObject::Create(name, parent) : engine::SceneObject::Create(name);
    object->transform()->SetPosition(position);
    T* wp = object->template AddComponent<T>();
    points.push_back(wp);
    return wp;
  }
  // Appends without looking for duplicates, so link order is call order and a repeated call adds a
  // second entry. Route tests rely on this order to choose between equally short ways.
  static void Link(WayPoint* from, WayPoint* to) { from->_linkedWayPoints.emplace_back(to); }
  static void LinkBoth(WayPoint* a, WayPoint* b) {
    Link(a, b);
    Link(b, a);
  }
  // A corridor of way points linked both ways, in order.
  std::vector<WayPoint*> Corridor(const std::vector<Vector3>& positions) {
    std::vector<WayPoint*> wps;
    for (const auto& p : positions) {
      wps.push_back(Add(p));
      // Three positions give the links 0: [1], 1: [0, 2], 2: [1]. The two ends keep a single link
      // unless the test adds more.
      if (wps.size() > 1) LinkBoth(wps[wps.size() - 2], wps.back());
    }
    return wps;
  }

  // The graph and the traffic map, made after the way points so that they find them all.
  void Build() {
    manager = engine::SceneObject::Create("PathManager")->AddComponent<PathManager>();
    mapper = engine::SceneObject::Create("PathMapper")->AddComponent<PathMapper>();
  }

  Creature& Spawn(const Vector3& position, const Vector3& forward = {0, 0, 1}, bool registered = true) {
    Creature c;
    testsupport::CreatureRigOptions options;
    options.name = "Blorin" + std::to_string(creatures.size());
    options.position = position;
    options.forward = forward;
    options.layer = kBlorinLayer;
    options.wakeLast = true;
    options.capsuleCentre = {0, 0.5f, 0};
    // The callback fills c by reference while the rig is being built. The character is read from
    // the finished rig, so the components that need it are wired further down.
    auto rig = testsupport::CreatureRig<bw::BlorinStates>::Build(options, [&](engine::SceneObject* root) {
      root->AddComponent<Tolvan::RotationInterpolator>()->_interpolationTime = 0.1f;
      c.floor = root->AddComponent<bw::FloorDetector>();
      c.floor->_collisionMask = 1 << kFloorLayer;
      c.detector = root->AddComponent<bw::CharacterDetector>();
      c.path = root->AddComponent<PathFinder>();
      c.path->_movementLayerMask = 1 << kFloorLayer;
      c.path->_currDir = engine::Normalize(forward);
      auto* sensor = engine::SceneObject::Create("Sensor", root->transform());
      c.obstacles = sensor->AddComponent<bw::ObstacleDetector>();
      // Both bits together are 16384 + 256 = 16640, so other creatures count as being on the path,
      // while noFloorLayerMask leaves them out.
      c.obstacles->onPathLayerMask = (1 << kObstacleLayer) | (1 << kBlorinLayer);
      c.obstacles->noFloorLayerMask = 1 << kObstacleLayer;
    });
    c.root = rig.root;
    c.body = rig.body;
    c.character = rig.character;
    c.states = rig.states;
    auto* idling = rig.AddState<bw::Idling>("Idling", true);
    c.states->idling = idling;
    c.states->walking = rig.AddState<bw::Walking>("Walking", false);
    // The starting state is assigned here, not entered through doIdle(); a test calls Walk() to
    // set the creature going.
    c.states->currentState = idling;
    c.detector->character = c.character;
    c.obstacles->character = c.character;
    c.path->character = c.character;
    // Pairs with wakeLast: waking waits until the states and character references are set, so no
    // component wakes with them still null.
    rig.Wake();
    if (registered && mapper) mapper->RegisterBlorin(c.character);
    creatures.push_back(c);
    // A deque keeps references to its elements valid when more are pushed at the end, so a test
    // may hold this one across later spawns; a vector could move them.
    return creatures.back();
  }

  // Runs frames until the condition holds; false when it did not within maxFrames.
  template <class F>
  bool RunFramesUntil(F condition, int maxFrames) {
    // At 0.02 s a frame, a maxFrames of 150 allows 3 simulated seconds.
    return testsupport::RunFramesUntil(engine, condition, maxFrames);
  }

  // Declared first, so it exists before the constructor body sets its time step and outlives the
  // containers of plain pointers below.
  engine::Engine engine;
  // Entries stay after a way point is destroyed, so a test that destroys one must not use its
  // pointer from here.
  std::vector<WayPoint*> points;
  PathManager* manager = nullptr;
  PathMapper* mapper = nullptr;
  std::deque<Creature> creatures;
};

inline float PlanarDistance(const Vector3& a, const Vector3& b) {
  return engine::Distance(engine::Planar(a), engine::Planar(b));
}

}  // namespace pathing
