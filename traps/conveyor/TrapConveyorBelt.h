#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "traps/base/Trap.h"

namespace engine {
class Texture;
}

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;
class CharacterCountingCollision;
class ConveyorBeltPiece;

// A belt that carries the creatures standing on it along its axis. A tap reverses it and the tilt
// toggle sets its heading; the speed runs at a constant acceleration from where it was, through
// zero, to the top speed of the new heading. A creature with another close ahead of it waits.
class TrapConveyorBelt : public Trap {
  ENGINE_TYPE(TrapConveyorBelt, Trap)

  static void Reflect(engine::Reflector& r);

  TrapConveyorBelt();
  ~TrapConveyorBelt() override;

  // Along the belt's -x axis at the belt speed; none while a creature is close ahead.
  engine::Vector3 velocity(Character* character) override;
  // Draws the creature onto the belt's middle line.
  engine::Vector3 ToIntendedPositionVelocity(Character* character) override;
  // Not within sleepTime of the last switch.
  bool CanChangeState() override;
  void OnTapChanged(const MsgEvtTapChanged& data) override;
  void OnGyroToggleChanged(const MsgEvtGyroToggleChanged& data) override;
  // The belt stops for good.
  void OnLevelFinished() override;
  // The effect of the heading: 0 for a negative acceleration, else 1.
  void LaunchInputEffect() override;
  void OnMaterialSet() override;

  bool StartingRight() const { return startingRight; }
  float BeltVelocity() const { return beltVelocity; }
  float Acceleration() const { return acceleration; }
  float CurrentOffset() const { return currentOffset; }
  const std::vector<engine::Ref<ConveyorBeltPiece>>& BeltPieces() const { return beltPieces; }

  // Belt length covered by one texture repeat.
  static constexpr float BELT_SIZE = 2.0f;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

 private:
  // Heading +1 or -1 (0 counts as +1); the magnitude stays.
  void SetAcceleration(float accelerationSign);
  // Records the speed and time the speed law restarts from.
  void TapChanged();
  // A creature that died or was rescued no longer holds up those behind it.
  void OnBlorinGone(BlorinInGame* blorin);
  void OnBlorinRescued(int32_t index, BlorinInGame* blorin);

  float maxBeltVelocity = 3.0f;
  // Positive moves creatures along the belt's -x axis.
  float beltVelocity = 3.0f;
  // Its sign is the heading.
  float acceleration = 1.0f;
  float unclampedBeltVelocity = 0.0f;
  float sleepTime = 0.2f;
  float lastSwitchTime = 0.0f;
  // Swaps the starting side and the toggle's direction.
  bool inverse = false;
  bool startingRight = false;
  float minCollisionsDistance = 1.5f;
  engine::Ref<engine::Texture> maskTexture;
  engine::Ref<CharacterCountingCollision> countingCollision;
  float currentOffset = 0.0f;
  std::vector<engine::Ref<ConveyorBeltPiece>> beltPieces;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
