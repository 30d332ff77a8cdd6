#pragma once
#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "level/Virus.h"

namespace engine {
class Reflector;
class SceneObject;
class Transform;
}  // namespace engine

namespace Tolvan {
class SceneObjectPool;
}

namespace Tolvan::Blorins::BlorinsWorld {

class VirusSnotBlorinDetector;

// The virus that never walks: it stands where it was spawned and spits projectiles at the
// creatures its aiming detector predicts on its line of fire.
class VirusSnot : public Virus {
  ENGINE_TYPE(VirusSnot, Virus)

  struct ShootConfig {
    static void Reflect(engine::Reflector& r);

    // The spit point: the shot's origin and, forward, its direction.
    engine::Ref<engine::Transform> projectileReference;
    float projectileVelocity = 20.0f;
  };

  static constexpr int kPoolSize = 10;

  VirusSnot();
  ~VirusSnot() override;

  static void Reflect(engine::Reflector& r);

  // The virus set-up, then idling entered properly and the projectile pool made.
  void Init(GameState* gameState) override;
  void InitProjectiles();
  void OnBlorinDetectedByEatTrigger(BlorinInGame* blorin) override;
  void OnBlorinDetectedByAlertTrigger(BlorinInGame* blorinDetected);
  void OnBlorinDetectedByShootTrigger(BlorinInGame* blorinDetected);
  // A pooled projectile flies at the character.
  void Shoot(Character* character);
  engine::Vector3 GetShootOrigin() const;
  engine::Vector3 GetShootVelocity() const;
  // A dying snot virus keeps its collisions and its layer and is not made kinematic.
  void OnGoingToBeRemoved(bool makeItKinematic, bool enableCollisions, bool bChangeLayer, bool stopIt) override;
  // The aiming detector's object, on or off.
  void SetAimingActive(bool active);

  engine::Ref<VirusSnotBlorinDetector> virusSnotBlorinDetector;
  engine::Ref<engine::SceneObject> snotTemplate;
  ShootConfig shootConfig;
  std::array<engine::Vector3, 4> worldXZDirections{Vec3Forward(), -Vec3Forward(), -Vec3Right(), Vec3Right()};

 protected:
  // Tilts with a gyro platform and turns the aiming detector to the nearest world axis.
  void LateUpdate() override;

 private:
  static constexpr engine::Vector3 Vec3Forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr engine::Vector3 Vec3Right() { return {1.0f, 0.0f, 0.0f}; }

  std::unique_ptr<SceneObjectPool> snotPool;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
