#include "traps/teleport/TrapTeleport.h"

#include <algorithm>
#include <set>

#include "creatures/Character.h"
#include "creatures/CharacterCountingTrigger.h"
#include "creatures/CharacterStates.h"
#include "creatures/PathFinder.h"
#include "creatures/Stunned.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "genome/BlorinTrail.h"
#include "genome/CharacterFX.h"
#include "genome/GridShadingController.h"
#include "level/Virus.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TrapTeleport)

namespace {

bool Contains(const std::vector<engine::Ref<Character>>& list, const Character* character) {
  return std::any_of(list.begin(), list.end(), [character](const auto& c) { return c.get() == character; });
}

Tolvan::GridShadingController* ShadingOf(Character* character) {
  CharacterFX* fx = character->characterFX();
  return fx ? fx->gridShadingController() : nullptr;
}

}  // namespace

void TrapTeleport::Reflect(engine::Reflector& r) {
  Trap::Reflect(r);
  r.Field("teleportTarget", &TrapTeleport::teleportTarget);
  r.Field("cooldown", &TrapTeleport::cooldown);
  r.Field("lastTeleportTime", &TrapTeleport::lastTeleportTime);
  r.Field("potentialTrigger", &TrapTeleport::potentialTrigger);
  r.Field("teleportingTrigger", &TrapTeleport::teleportingTrigger);
  r.Field("checkLayerMask", &TrapTeleport::checkLayerMask);
  r.Field("gridShadingConfig", &TrapTeleport::gridShadingConfig);
}

void TrapTeleport::Start() {
  Trap::Start();
  processInput = true;
  engine::Scene* scene = sceneObject()->scene();
  if (!scene) return;
  for (TrapTeleport* other : scene->FindComponents<TrapTeleport>(true))
    if (other != this && other->_controlId == _controlId) other->processInput = false;
}

void TrapTeleport::OnTapChanged(const MsgEvtTapChanged& data) {
  if (!processInput || !data.justPressed) return;
  const float now = engine::Time::time();
  if (now <= lastTeleportTime + cooldown) return;
  lastTeleportTime = now;
  TeleportCharacters();
}

std::vector<TrapTeleport*> TrapTeleport::Ring() {
  std::vector<TrapTeleport*> ring{this};
  std::set<const TrapTeleport*> visited{this};
  for (TrapTeleport* next = teleportTarget.get(); next != this; next = next->teleportTarget.get()) {
    // A cabin that is gone, or a walk that circles without coming back, leaves no ring to drive.
    if (!next || !visited.insert(next).second) {
      if (!reportedOpenRing)
        engine::Debug::LogWarning("[TrapTeleport] " + sceneObject()->name() + ": the ring of cabins does not close (" +
                                  (next ? "it loops without coming back" : "a target cabin is missing") +
                                  "); nothing is teleported");
      reportedOpenRing = true;
      return {};
    }
    ring.push_back(next);
  }
  return ring;
}

void TrapTeleport::TeleportCharacters() {
  const std::vector<TrapTeleport*> ring = Ring();
  if (ring.empty()) return;
  const size_t n = ring.size();
  for (TrapTeleport* cabin : ring) cabin->CreatePotentialCollisions();
  // Each pass either holds somebody back for good or ends the loop, so it settles.
  bool settled = false;
  while (!settled) {
    settled = true;
    for (size_t i = 0; i < n; ++i)
      if (!ring[i]->CheckCollisions(ring[(i + 1) % n])) settled = false;
  }
  for (size_t i = 0; i < n; ++i) ring[i]->TeleportCharacters(ring[(i + 1) % n]);
}

void TrapTeleport::CreatePotentialCollisions() {
  teleportingCharacters.clear();
  collisionCharacters.clear();
  if (teleportingTrigger) teleportingCharacters = teleportingTrigger->GetCharactersList();
  if (!potentialTrigger) return;
  for (const auto& c : potentialTrigger->GetCharactersList())
    if (c && !Contains(teleportingCharacters, c.get())) collisionCharacters.push_back(c);
}

bool TrapTeleport::CheckCollisions(TrapTeleport* cabinB) {
  std::vector<engine::Ref<Character>> heldBack;
  const engine::Vector3 offset = cabinB->transform()->position() - transform()->position();
  for (const auto& c : teleportingCharacters) {
    if (!c) continue;
    auto* capsule = c->GetComponent<engine::CapsuleCollider>();
    if (!capsule) {
      if (!reportedNoCapsule)
        engine::Debug::LogWarning("[TrapTeleport] " + sceneObject()->name() + ": " + c->sceneObject()->name() +
                                  " has no capsule; its arrival is not checked for overlaps");
      reportedNoCapsule = true;
      continue;
    }
    const engine::Vector3 dest = c->transform()->position() + offset;
    const float radius = capsule->radius();
    const engine::Vector3 bottom = dest + engine::Vec3::up * radius;
    const engine::Vector3 top = dest + engine::Vec3::up * (radius + capsule->height());
    for (engine::Collider* hit : engine::Physics::OverlapCapsule(bottom, top, radius, checkLayerMask)) {
      auto* other = hit ? hit->GetComponentInParent<Character>() : nullptr;
      if (other && Contains(cabinB->collisionCharacters, other) && !Contains(heldBack, c.get())) heldBack.push_back(c);
    }
  }
  for (const auto& c : heldBack) {
    std::erase_if(teleportingCharacters, [&c](const auto& t) { return t.get() == c.get(); });
    collisionCharacters.push_back(c);
  }
  return heldBack.empty();
}

void TrapTeleport::LaunchInputEffect() {
  std::vector<TrapTeleport*> ring = Ring();
  if (ring.empty()) ring = {this};
  size_t moving = 0;
  for (const TrapTeleport* cabin : ring)
    moving += static_cast<size_t>(std::count_if(cabin->teleportingCharacters.begin(), cabin->teleportingCharacters.end(),
                                                [](const auto& c) { return c.get() != nullptr; }));
  Trap::LaunchInputEffect(moving > 0 ? 0 : 1, false);
}

void TrapTeleport::TeleportCharacters(TrapTeleport* cabinB) {
  LaunchInputEffect();
  const engine::Vector3 offset = cabinB->transform()->position() - transform()->position();
  // Copied: a moved creature's own steps could change the list.
  const std::vector<engine::Ref<Character>> senders = teleportingCharacters;
  for (const auto& c : senders) {
    if (!c) continue;
    const engine::Vector3 dest = c->transform()->position() + offset;
    const engine::Vector3 from = -offset;
    gridShadingConfig.initialPosition = glm::vec4(from.x, from.y, from.z, 0.0f);
    // An inactive trail draws nothing, and a routine cannot start on it.
    for (auto* trail : c->GetComponentsInChildren<Tolvan::Blorins::BlorinTrail>(true))
      if (trail->sceneObject()->activeInHierarchy()) trail->ResetTrail();
    c->transform()->SetPosition(dest);
    if (PathFinder* path = c->pathFinder()) path->StopWalking();
    RevealArrival(c.get());
  }
}

void TrapTeleport::RevealArrival(Character* character) {
  Tolvan::GridShadingController* shading = ShadingOf(character);
  if (!shading) return;
  auto* virus = dynamic_cast<Virus*>(character);
  CharacterStates* states = character->states();
  if (virus && shading->shading && states && states->IsInState<Stunned>() &&
      gridShadingConfig.loopTime < shading->currConfig.loopTime - shading->T) {
    TeleportStunedVirus(virus);
    return;
  }
  shading->Shade(gridShadingConfig, 0.0f);
}

void TrapTeleport::TeleportStunedVirus(Virus* virus) {
  Tolvan::GridShadingController* shading = ShadingOf(virus);
  if (!shading) return;
  const Tolvan::GridShadingConfig& s = shading->stunnedConfig;
  const float T = shading->T;
  const float L = s.loopTime;
  // A stun of no length has no point to rejoin: the plain arrival effect.
  if (!(L > 0.0f)) {
    shading->Shade(gridShadingConfig, 0.0f);
    return;
  }
  const float x = T / L;
  Tolvan::GridShadingConfig config = s.Clone(false);
  config.doubleShading = true;
  config.initialPosition = gridShadingConfig.initialPosition;
  const float half = x + (1.0f - x) * 0.5f;
  const auto restart = [x, half](engine::AnimationCurve& curve, const engine::AnimationCurve& stun) {
    curve.AddKey(x, 0.0f);
    curve.AddKey(half, stun.Evaluate(half));
    curve.AddKey(1.0f, stun.Evaluate(1.0f));
  };
  restart(config.gridCurve, s.gridCurve);
  restart(config.colorCurve, s.colorCurve);
  restart(config.alphaCurve, s.alphaCurve);
  const float fadeEnd = x + 1.0f / L;
  const auto fadeOut = [x, fadeEnd](engine::AnimationCurve& curve, const engine::AnimationCurve& stun) {
    curve.AddKey(x, stun.Evaluate(x));
    curve.AddKey(fadeEnd, 0.0f);
  };
  fadeOut(config.gridCurve_b, s.gridCurve);
  fadeOut(config.colorCurve_b, s.colorCurve);
  fadeOut(config.alphaCurve_b, s.alphaCurve);
  shading->Shade(config, T);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
