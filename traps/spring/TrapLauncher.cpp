#include "traps/spring/TrapLauncher.h"

#include <algorithm>
#include <cmath>

#include "creatures/Character.h"
#include "creatures/CharacterCountingTrigger.h"
#include "creatures/CharacterState.h"
#include "creatures/CharacterStates.h"
#include "creatures/PathFinder.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/ExtRigidBody.h"
#include "framework/core/RotationInterpolator.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TrapLauncher)

namespace {

// Widest angle, in degrees, between the walking direction and a target.
constexpr float kMaxHeading = 45.0f;
// Seconds the creature takes to turn to its throw.
constexpr float kTurnTime = 0.2f;

}  // namespace

void TrapLauncher::Reflect(engine::Reflector& r) {
  Trap::Reflect(r);
  r.Field("K", &TrapLauncher::K);
  r.Field("vertexTransforms", &TrapLauncher::vertexTransforms);
  r.Field("defaultVertices", &TrapLauncher::defaultVertices);
  r.Field("minCompression", &TrapLauncher::minCompression);
  r.Field("charaterCounting", &TrapLauncher::charaterCounting);
}

void TrapLauncher::Awake() {
  Trap::Awake();
  allVertices.clear();
  highestVertexHight = 0.0f;
  if (!vertexTransforms) return;
  for (LauncherVertex* vertex : vertexTransforms->GetComponentsInChildren<LauncherVertex>(true)) {
    allVertices.emplace_back(vertex);
    highestVertexHight = std::max(highestVertexHight, vertex->offset);
  }
}

LauncherVertex* TrapLauncher::GetBestVertex(float maxHeight, const engine::Vector3& planarDirection,
                                            Character* character) {
  const engine::Vector3 launcher = transform()->position();
  const engine::Vector3 launcherUp = transform()->up();
  const engine::Vector3 from = character->transform()->position();
  const engine::Vector3 direction = engine::Normalize(planarDirection);
  struct Aim {
    float heading;
    float height;
  };
  auto aim = [&](const LauncherVertex* vertex) {
    const engine::Vector3 target = launcher + engine::ProjectOnPlane(vertex->transform()->position() - launcher, launcherUp) +
                                   engine::Vec3::up * vertex->offset;
    const engine::Vector3 toTarget = engine::Normalize(engine::ProjectOnPlane(target - from, launcherUp));
    return Aim{engine::Angle(direction, toTarget), engine::Dot(target - from, engine::Vec3::up)};
  };

  LauncherVertex* choice = nullptr;
  for (const auto& vertex : defaultVertices)
    if (vertex && aim(vertex).heading <= kMaxHeading) choice = vertex;
  float bestHeight = 0.0f;
  for (const auto& vertex : allVertices) {
    if (!vertex || !vertex->sceneObject()->activeInHierarchy()) continue;
    const Aim a = aim(vertex);
    if (a.heading <= kMaxHeading && a.height > bestHeight && a.height < maxHeight) {
      choice = vertex;
      bestHeight = a.height;
    }
  }
  return choice;
}

void TrapLauncher::Launch() {
  if (_normalizedCompression < minCompression || !charaterCounting) return;
  const float compression = engine::Clamp01(_normalizedCompression);
  // The throws may change who is counted.
  const std::vector<engine::Ref<Character>> onLauncher = charaterCounting->GetCharactersList();
  for (const auto& character : onLauncher)
    if (character) Throw(character, compression);
}

void TrapLauncher::Throw(Character* character, float compression) {
  engine::Rigidbody* body = character->rigidBody();
  CharacterState* state = character->currentState();
  if (!body || !state) return;
  const float g = engine::Physics::gravity().y;
  const float vy = std::sqrt(K / body->mass()) * std::sqrt(compression);
  PathFinder* pathFinder = character->pathFinder();
  const engine::Vector3 walking = pathFinder ? pathFinder->_currDir : character->transform()->forward();
  const engine::Vector3 direction = engine::Normalize(engine::Planar(walking));
  const float apex = vy * vy / (-2.0f * g);
  // A creature with no target to reach is left standing.
  LauncherVertex* target = GetBestVertex(apex, direction, character);
  if (!target) return;
  state->jump(Tolvan::ExtRigidBody::GetLaunchVelocityToPoint(body, target->transform()->position(), vy), true);
  if (AnimatorControllerWrapper* animator = character->animatorWrapper()) {
    if (target->offset >= highestVertexHight)
      animator->SetBool(HashBlorins::_hashJumpHigh, true);
    else
      animator->SetBool(HashBlorins::_hashJumpMedium, true);
  }
  if (RotationInterpolator* turn = character->rotInterpolator()) {
    turn->_interpolationTime = kTurnTime;
    turn->InterpolateToDir(direction);
  }
}

}  // namespace Tolvan::Blorins::BlorinsWorld
