#include "creatures/JoinPathTrigger.h"

#include <algorithm>
#include <string>

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/PathFinder.h"
#include "creatures/PathManager.h"
#include "creatures/Walking.h"
#include "creatures/WayPoint.h"
#include "creatures/WaySegment.h"
#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(JoinPathTrigger)

namespace {

// The angle, seen from above, between the offset and the facing; 0 for an offset of no length.
float AngleWithForward(const engine::Vector3& offset, const engine::Vector3& forward) {
  const engine::Vector2 flat(offset.x, offset.z);
  if (glm::length(flat) < 0.001f) return 0.0f;
  return engine::Angle(flat, engine::Vector2(forward.x, forward.z));
}

}  // namespace

void JoinPathTrigger::Reflect(engine::Reflector& r) {
  r.Field("candidateWaypoints", &JoinPathTrigger::candidateWaypoints);
}

float JoinPathTrigger::MinorAngleWithForwardComparer(const Character* character, const engine::Vector3& refPos,
                                                     const WayPoint* wp1, const WayPoint* wp2) {
  const engine::Vector3 forward = character->transform()->forward();
  const float a1 = AngleWithForward(wp1->transform()->position() - refPos, forward);
  const float a2 = AngleWithForward(wp2->transform()->position() - refPos, forward);
  return a1 - a2;
}

void JoinPathTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  auto* character = other->sceneObject()->GetComponent<Character>();
  if (!character || character->IsTouchingGround()) return;
  StartRoutine(CoJoinPath(engine::Ref<Character>(character)));
}

engine::Routine JoinPathTrigger::CoJoinPath(engine::Ref<Character> character) {
  engine::Wait::Until walking{[character] {
    if (!character) return true;
    CharacterStates* states = character->states();
    return states && states->IsInState<Walking>();
  }};
  co_await std::move(walking);
  if (!character) co_return;
  Character* c = character.get();
  const std::string who = c->sceneObject()->name();

  std::vector<WayPoint*> candidates;
  for (auto& wp : candidateWaypoints)
    if (wp) candidates.push_back(wp.get());
  if (candidates.empty()) {
    engine::Debug::LogError("[JoinPathTrigger] '" + sceneObject()->name() + "' has no candidate way points; '" + who +
                            "' keeps its own path");
    co_return;
  }
  const engine::Vector3 from = c->transform()->position();
  std::stable_sort(candidates.begin(), candidates.end(), [c, &from](const WayPoint* a, const WayPoint* b) {
    return MinorAngleWithForwardComparer(c, from, a, b) < 0.0f;
  });
  WayPoint* target = candidates.front();

  PathFinder* pathFinder = c->pathFinder();
  PathManager* graph = pathFinder ? pathFinder->pathManager() : nullptr;
  std::vector<WayPoint*> sources = graph ? graph->GetSourceWaypointsOf(target) : std::vector<WayPoint*>{};
  std::erase(sources, nullptr);
  if (sources.empty()) {
    engine::Debug::LogError("[JoinPathTrigger] '" + sceneObject()->name() + "': no way point links to '" +
                            target->sceneObject()->name() + "'; '" + who + "' keeps its own path");
    co_return;
  }
  const engine::Vector3 at = target->transform()->position();
  std::stable_sort(sources.begin(), sources.end(), [c, &at](const WayPoint* a, const WayPoint* b) {
    return MinorAngleWithForwardComparer(c, at, a, b) > 0.0f;
  });
  WayPoint* source = sources.front();

  pathFinder->StopWalking();
  pathFinder->JoinPath(WaySegment(source, target), target);

  engine::Debug::Log("[JoinPathTrigger] Character '" + who + "' joinning path-> src: " + source->sceneObject()->name() +
                     " target: " + target->sceneObject()->name());
  std::string list = "[JoinPathTrigger] Source candidates where:";
  for (WayPoint* wp : sources) list += " " + wp->sceneObject()->name();
  engine::Debug::Log(list);

  co_await engine::Wait::NextFrame();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
