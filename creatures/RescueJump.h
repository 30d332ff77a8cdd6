#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Collider;
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class Character;

// A trigger volume between two landing points: a creature that bounces back in mid-air inside it
// is thrown onto a ballistic arc that lands on the point it now heads for, in the time it would
// have needed to walk there.
class RescueJump : public engine::Behaviour {
  ENGINE_TYPE(RescueJump, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  void RemoveCharacter(Character* character);
  void OnCharacterChangedDirection(Character* character);

  const std::vector<engine::Ref<Character>>& heldCharacters() const { return characters; }

  // One on each side of the gap.
  std::vector<engine::Ref<engine::Transform>> landingPoints;

 protected:
  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 private:
  bool Holds(const Character* character) const;

  std::vector<engine::Ref<Character>> characters;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
