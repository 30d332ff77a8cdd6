#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace engine {
class Collider;
class Reflector;
}  // namespace engine

namespace Tolvan {
class TriggerEventsDetector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;
class Character;

// A trigger volume that makes every grounded creature inside it jump to a landing point,
// optionally only a creature that faces the landing point. Elevators and sliding blocks switch it
// on and off; while off it keeps its list of creatures inside but makes nobody jump.
class JumpBlock : public engine::Behaviour {
  ENGINE_TYPE(JumpBlock, engine::Behaviour)

  enum class JumpDirection : int32_t { Any = 0, TowardsTarget = 1 };
  static constexpr float minForwardMagnitude = 0.5f;
  using OnBlorinJumpDelegate = engine::Event<JumpBlock*, engine::Transform*>;

  static void Reflect(engine::Reflector& r);

  JumpDirection jumpDirection = JumpDirection::Any;
  // Seconds.
  float jumpingTime = 1.0f;
  engine::Ref<engine::Transform> landingPoint;
  // The block switches itself off after a jump.
  bool _inactiveWhileJump = false;
  bool _drawGizmos = false;
  // Raised for every jump, with the block and the creature.
  OnBlorinJumpDelegate onBlorinJumpEvent;

  // The creatures inside, in order of entry.
  const std::vector<engine::Ref<engine::Transform>>& blorinsInside() const { return _blorinsInside; }
  // The creatures that jumped from this block.
  const std::vector<engine::Ref<Character>>& jumpers() const { return jumpingBlorins; }

 protected:
  // The volume's notifications come through a relay on the same object, which hears them also
  // while the block is switched off.
  void Awake() override;
  // Listens for creature deaths and rescues from the first frame on.
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  virtual void OnTriggerEntered(engine::Collider* other);
  virtual void OnTriggerExited(engine::Collider* other);
  virtual engine::Vector3 GetForwardDirection(Character* character);

 private:
  bool FacesLandingPoint(Character* character);
  // A creature that died leaves both lists, and the block works again: the jump it took is over.
  void OnBlorinDead(BlorinInGame* blorin);
  // A rescued creature leaves both lists.
  void OnBlorinRescued(int32_t count, BlorinInGame* blorin);
  // Takes the creature out of both lists; false when it was in neither.
  bool Forget(const Character* character);

  std::vector<engine::Ref<engine::Transform>> _blorinsInside;
  std::vector<engine::Ref<Character>> jumpingBlorins;
  engine::Ref<Tolvan::TriggerEventsDetector> _relay;
  // Set once a block without a landing point was reported.
  bool _reportedNoLandingPoint = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
