#pragma once
#include <vector>

#include "creatures/CharacterState.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class SplinePath;

namespace engine {
class Collider;
class ParticleSystem;
class Projector;
class Reflector;
class Renderer;
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

// A teleport transit: the creature goes into a tube, is moved at once while hidden, a particle
// streak travels along the spline for the transit time, and the creature comes out at the target
// and walks on.
class EnteringTeleport : public CharacterState {
  ENGINE_TYPE(EnteringTeleport, CharacterState)

  // Out of line: the lists need their complete types.
  EnteringTeleport();
  ~EnteringTeleport() override;

  static void Reflect(engine::Reflector& r);

  // Finds the creature's body, colliders, shadow projector, particle systems and renderers,
  // among its objects active now.
  void Init() override;
  // The transit to come; also keeps the renderers of what a level creature carries.
  void SetPosRotTime(const engine::Vector3& pos, const engine::Quaternion& rot, float timerInterpolation,
                     SplinePath* splineP);
  // The way out of the tube.
  void ExitTeleportAnim();
  void FadeOutItems();
  void FadeInItems();

  void floorLost() override {}
  void floorRecovered() override {}

  // The streak made for each transit: a particle system, a trail and an animator with the trigger
  // "FadeOut".
  engine::Ref<engine::SceneObject> teleportParticlesTemplate;

  const engine::Vector3& posToTeleport() const { return _posToTeleport; }
  float timerTeleport() const { return _timerTeleport; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Animator handlers: "StartEnterTube" entered (both of the first two), "InTube" entered,
  // "ExitTube" left.
  void OnStartEnterTube();
  void OnTube();
  void GoExitTube();
  void OnExitTubeAnimationFinished();
  engine::Routine GoExitTubeIE();
  void SetBodyFree(bool free);
  void ShowCreature(bool show);
  void HoldPath(bool hold);

  engine::Ref<engine::Transform> _characterTransform;
  engine::Ref<engine::Rigidbody> rb;
  std::vector<engine::Ref<engine::Collider>> colliders;
  engine::Ref<engine::Projector> projector;
  std::vector<engine::Ref<engine::ParticleSystem>> particles;
  std::vector<engine::Ref<engine::Renderer>> renderers;
  engine::Ref<engine::Renderer> propRenderer;
  engine::Ref<engine::Renderer> powerupRenderer;
  engine::Vector3 _posToTeleport{0.0f};
  engine::Quaternion _rotToTeleport{1.0f, 0.0f, 0.0f, 0.0f};
  float _timerTeleport = 0.0f;
  engine::Ref<SplinePath> spline;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
