#pragma once
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class Character;
class CharacterCountingTrigger;
class Shooting;
class VirusSnot;

// The snot virus's aim: every frame it predicts, for each creature in its volume, whether and when
// the creature's path crosses the line of fire, alerts the virus shortly before, and orders the
// shot so that the projectile, which leaves a fixed delay after the order, meets the creature.
class VirusSnotBlorinDetector : public engine::Behaviour {
  ENGINE_TYPE(VirusSnotBlorinDetector, engine::Behaviour)

  static constexpr float kAimAhead = 1.0f;
  static constexpr float kProjectileRadius = 1.0f;
  static constexpr float kDefaultCharacterRadius = 1.0f;
  static constexpr float kParallelCosine = 0.95f;

  // The frame of the line of fire.
  struct FireLine {
    engine::Vector3 S{0.0f};  // spit point
    engine::Vector3 F{0.0f};  // forward
    engine::Vector3 R{0.0f};  // right
    engine::Vector3 U{0.0f, 1.0f, 0.0f};
    engine::Vector3 P{0.0f};  // aiming point, kAimAhead ahead of S
    float projectileSpeed = 0.0f;
    float g = 0.0f;
    float obstacleDistance = 0.0f;  // along the line of fire from P's spit point
  };
  // A creature's aim data: its aiming position, its own and its relative velocity, its radius.
  struct Target {
    engine::Vector3 C{0.0f};
    engine::Vector3 velocity{0.0f};
    engine::Vector3 v{0.0f};
    engine::Vector3 vAcross{0.0f};
    float radius = kDefaultCharacterRadius;
  };
  // The projectile's and the creature's times to the hit point; none means no shot.
  struct Shot {
    float projectileTimeToHit = 0.0f;
    float characterTimeToReachHitPoint = 0.0f;
  };

  static void Reflect(engine::Reflector& r);

  float MaxProjetileDistance() const;
  float DistanceToObstacle(const engine::Vector3& projectilePosition) const;
  void RemoveCharacter(Character* character);
  void CharacterReadyToBeShooted(Character* character, float projectileTimeToHit, float characterTimeToReachHitPoint);

  // The whole prediction for one creature: only one moving toward the line of fire is aimed at;
  // on the floor (or without gravity) it moves in a straight line, otherwise it falls.
  static bool Aim(const FireLine& line, const Target& target, bool constantVelocity, Shot& shot);
  // The three kinds of motion; each answers no shot for every geometric failure, never a NaN.
  static bool ConstantVelocityShot(const FireLine& line, const Target& target, Shot& shot);
  static bool ParallelFallShot(const FireLine& line, const Target& target, Shot& shot);
  static bool CrossingFallShot(const FireLine& line, const Target& target, Shot& shot);
  // Which of the falling cases applies, and its answer.
  static bool FallingShot(const FireLine& line, const Target& target, Shot& shot);

  engine::Ref<VirusSnot> virusSnot;
  engine::Ref<CharacterCountingTrigger> characterCounting;

 protected:
  void Update() override;

 private:
  Shooting* shootingState() const;
  FireLine MakeFireLine() const;
  bool IsScheduled(const Character* character) const;
  bool IsIgnored(const Character* character) const;
  void OrderScheduledShots(Shooting* shooting);

  std::vector<std::pair<engine::Ref<Character>, float>> scheduledShootings;
  std::vector<engine::Ref<Character>> ignoredCharacters;
  bool alert = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
