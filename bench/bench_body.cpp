#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/PathFinder.h"
#include "creatures/PathManager.h"
#include "creatures/WayPoint.h"
#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "engine/data/Data.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "framework/core/Layers.h"
#include "traps/base/Platform.h"

namespace {

using namespace Tolvan::Blorins::BlorinsWorld;
using engine::Vector3;

// Lanes of creatures, each lane a rectangular loop of four way points (40 m by 1 m); the
// creatures of a lane start 2 m apart on its near side and walk round it in the same direction.
constexpr int kPerLane = 20;
constexpr float kLaneLength = 40.0f;
constexpr float kLaneGap = 3.0f;

int Lanes(int count) { return (count + kPerLane - 1) / kPerLane; }
Vector3 StartOf(int i) { return {1.0f + 2.0f * float(i % kPerLane), 0.0f, kLaneGap * float(i / kPerLane)}; }

// Every frame is one physics step, so that a frame measures one step of the creatures.
void OneStepFrames(engine::Engine& engine) { engine.time().steppedFrameSeconds = engine.time().fixedDeltaTime; }

void Floor(int count) {
  auto* o = engine::SceneObject::Create("Floor");
  const float depth = kLaneGap * float(Lanes(count)) + 4.0f;
  o->transform()->SetPosition({kLaneLength * 0.5f, -0.5f, depth * 0.5f - 2.0f});
  o->AddComponent<engine::BoxCollider>()->SetSize({kLaneLength + 4.0f, 1.0f, depth});
  o->SetTag("Walkable");
  o->AddComponent<Platform>()->_type = PlatformType::Path;
}

void Lanes(int count, std::vector<WayPoint*>& points) {
  for (int lane = 0; lane < Lanes(count); ++lane) {
    const float z = kLaneGap * float(lane);
    const Vector3 corners[4] = {{0, 0, z}, {kLaneLength, 0, z}, {kLaneLength, 0, z + 1.0f}, {0, 0, z + 1.0f}};
    WayPoint* wps[4];
    for (int k = 0; k < 4; ++k) {
      auto* o = engine::SceneObject::Create("WP" + std::to_string(lane) + "_" + std::to_string(k));
      o->transform()->SetPosition(corners[k]);
      wps[k] = o->AddComponent<WayPoint>();
      points.push_back(wps[k]);
    }
    for (int k = 0; k < 4; ++k) wps[k]->_linkedWayPoints.emplace_back(wps[(k + 1) % 4]);
  }
  engine::SceneObject::Create("PathManager")->AddComponent<PathManager>();
}

void GameLayers() {
  for (int layer = 8; layer <= 13; ++layer)
    engine::LayerMask::SetLayerName(layer, std::string(Tolvan::Layers::LayerToName(layer)));
}

// Moves its body as a walking creature would, with nothing else.
class BareWalker : public engine::Behaviour {
 public:
  ENGINE_TYPE(BareWalker, engine::Behaviour)
  engine::Rigidbody* body = nullptr;

 protected:
  void FixedUpdate() override { body->SetVelocity({1.5f, body->velocity().y, 0.0f}); }
};

// The same bodies (capsule, the trigger sphere on the head, rotation frozen, same floor) moved at
// the walking speed by a plain behaviour, settled as the creatures are.
void BareBodies(engine::Engine& engine, int count) {
  OneStepFrames(engine);
  Floor(count);
  for (int i = 0; i < count; ++i) {
    auto* o = engine::SceneObject::Create("Body");
    o->SetLayer(8);
    o->transform()->SetPosition(StartOf(i));
    auto* capsule = o->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.25f);
    capsule->SetHeight(1.0f);
    capsule->SetCenter({0.0f, 0.5f, 0.0f});
    auto* head = engine::SceneObject::Create("Hat");
    head->SetLayer(8);
    head->transform()->SetParent(o->transform());
    head->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto* hat = head->AddComponent<engine::SphereCollider>();
    hat->SetRadius(0.2f);
    hat->SetIsTrigger(true);
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    o->AddComponent<BareWalker>()->body = body;
  }
  engine.RunFrames(53);
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds per step of the bare bodies, over a fifth of a second of steps.
double BareStepSeconds(int count) {
  engine::Engine engine;
  BareBodies(engine, count);
  const auto start = std::chrono::steady_clock::now();
  long steps = 0;
  do {
    engine.Step();
    ++steps;
  } while (SecondsSince(start) < 0.2);
  return SecondsSince(start) / double(steps);
}

// Creatures of the template walking their lanes: per physics step each runs its floor rays, its
// walking state and its path follower, then the physics world steps. Animators are switched off:
// they run per frame, not per physics step.
// Returns the seconds per timed step.
double WalkingCreatures(benchmark::State& state, int count) {
  engine::Engine engine;
  OneStepFrames(engine);
  GameLayers();
  Floor(count);
  std::vector<WayPoint*> points;
  Lanes(count, points);
  auto* creatureTemplate = engine::AssetDatabase::Get().Load<engine::Template>("templates/creature.json");
  std::vector<Character*> creatures;
  for (int i = 0; i < count; ++i) {
    engine::SceneObject* o =
        engine::Instantiate(creatureTemplate->root(), StartOf(i), engine::LookRotation(Vector3(1, 0, 0)));
    auto* c = o->GetComponent<Character>();
    c->Init(nullptr);
    c->states()->currentState = c->states()->appearingPipe;
    c->pathFinder()->_currDir = Vector3(1, 0, 0);
    if (auto* animator = o->GetComponentInChildren<engine::Animator>()) animator->SetEnabled(false);
    creatures.push_back(c);
  }
  engine.RunFrames(3);
  for (Character* c : creatures) c->OnAppearingPipeExit();
  engine.RunFrames(50);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) engine.Step();
  const double stepSeconds = SecondsSince(start) / double(state.iterations());
  state.SetItemsProcessed(state.iterations() * count);
  // How many were still on their way at the end: the measured steps were walking steps.
  int walking = 0;
  for (Character* c : creatures)
    if (engine::Magnitude(engine::Planar(c->rigidBody()->velocity())) > 1.0f) ++walking;
  state.counters["walking"] = walking;
  return stepSeconds;
}

// x_bare: the step's time over that of the same bodies bare, measured in the same run.
void BM_WalkingCreatures(benchmark::State& state) {
  const int count = int(state.range(0));
  const double step = WalkingCreatures(state, count);
  const double bare = BareStepSeconds(count);
  state.counters["bare_us"] = bare * 1e6;
  state.counters["x_bare"] = step / bare;
}

// The bare bodies on their own: the physics step alone.
void BM_BareBodies(benchmark::State& state) {
  engine::Engine engine;
  const int count = int(state.range(0));
  BareBodies(engine, count);
  for (auto _ : state) engine.Step();
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_WalkingCreatures)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBodies)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
