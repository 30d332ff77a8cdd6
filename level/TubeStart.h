#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "traps/base/Platform.h"

namespace engine {
class Animator;
class ParticleSystem;
class Reflector;
class Transform;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class CharacterCountingGroup;
class StartExtent;
class WayPoint;

// The platform over the pipe that creatures come out of. It is frozen while a character stands in
// its mouth volumes, so that a new creature never lands on another.
class TubeStart : public Platform {
  ENGINE_TYPE(TubeStart, Platform)

  // Out of line: the lists need their complete types.
  TubeStart();
  ~TubeStart() override;

  static void Reflect(engine::Reflector& r);

  void TurnOn();
  void TurnOff();
  bool freezeSpawn() const { return _freezeSpawn; }
  void setFreezeSpawn(bool value) { _freezeSpawn = value; }
  void OnSpawnerAvailabilityChange(bool emptyGroup);

  engine::Ref<engine::Transform> pipeTransform;
  engine::Ref<WayPoint> spawnWP;
  engine::Ref<StartExtent> startExtent;
  std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
  std::vector<engine::Ref<engine::Animator>> animators;
  engine::Ref<CharacterCountingGroup> spawnerTriggerGroup;
  int32_t spawnOrder = 0;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool _freezeSpawn = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
