#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/core/CompGetter.h"
#include "traps/base/Trap.h"
#include "traps/spring/SpringPlatformManipulator.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class Character;
class CharacterCountingBase;
class FlyingNoGravity;

// Letting go of the spring sends the creature nearest to the bumper's mouth flying without
// gravity, straight ahead, at a speed picked by the compression; in virus mode a licker virus is
// shot to a landing point at a distance picked by the compression instead.
class TrapBumper : public Trap {
  ENGINE_TYPE(TrapBumper, Trap)

  static void Reflect(engine::Reflector& r);

  // Hands the record to the plate driver, whose launch event fires the bumper.
  void OnSpringManipulated(const MsgEvtSpringManipulated& data) override;
  void Launch();

  // The mouth point; the creature nearest to it is launched.
  engine::Ref<engine::Transform> reference;
  // Its forward axis is the launch direction.
  engine::Ref<engine::Transform> direction;
  // Indexed by compression: a full pull takes the last entry.
  std::vector<float> initialSpeeds;
  std::vector<float> virusDistances;
  bool useVirusMode = false;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void LaunchVirus(Character* character, float compression);
  void LaunchBlorin(Character* character, float compression);
  // The creature's no-gravity flight, or none (with a warning) when it has no such state.
  FlyingNoGravity* FlightOf(Character* character) const;
  // The entry of `values` picked by compression; none (with a warning) when the list is empty.
  const float* Pick(const std::vector<float>& values, float compression, const char* field) const;
  // Where the mouth is and which way it points; the bumper's own transform stands in for a
  // missing one.
  engine::Transform* referenceOrSelf();
  engine::Transform* directionOrSelf();

  CharacterCountingBase* characterCounting() { return _characterCounting.Get(this); }
  SpringPlatformManipulator* springPlatformManipulator() { return _springPlatformManipulator.Get(this); }

  Tolvan::CompGetter<CharacterCountingBase> _characterCounting;
  Tolvan::CompGetter<SpringPlatformManipulator> _springPlatformManipulator;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
