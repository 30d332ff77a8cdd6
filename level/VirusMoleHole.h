#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "framework/core/CompGetter.h"

namespace engine {
class Animator;
class Reflector;
class Rigidbody;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class Character;
class CharacterCountingBase;

// One hole of a mole's group: it counts the creatures in it, rides on the trap body below it, and
// shrinks away when the mole is killed.
class VirusMoleHole : public engine::Behaviour {
  ENGINE_TYPE(VirusMoleHole, engine::Behaviour)

  static constexpr const char* ANIM_BOOL_ENABLED = "Enabled";

  VirusMoleHole();
  ~VirusMoleHole() override;

  static void Reflect(engine::Reflector& r);

  void SetAnimationActive(bool active);
  // Starts the shrink.
  void DestroyIt();
  engine::Vector3 velocity(Character* character);
  CharacterCountingBase* characterCounter() { return _characterCounter.Get(this); }

  float destroyTime = 0.5f;
  float destroyDate = -1.0f;
  engine::Ref<engine::Rigidbody> trapBody;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Animator* animator() { return _animator.Get(this); }

  CompGetter<CharacterCountingBase> _characterCounter;
  CompGetter<engine::Animator> _animator;
  engine::Vector3 offset{0.0f};
};

}  // namespace Tolvan::Blorins::BlorinsWorld
