#include <gtest/gtest.h>

#include "tests/traps/TrapFxRig.h"
#include "creatures/CharacterCountingTrigger.h"
#include "engine/physics/Rigidbody.h"
#include "traps/gyro/TrapBodyRotator.h"
#include "traps/gyro/TrapGyroHorizontal.h"
#include "traps/gyro/TrapPiston.h"
#include "traps/spring/SpringPlatformManipulator.h"
#include "traps/spring/TrapBumper.h"

namespace trapfx {
namespace {

// The effects that a turn of the rotary dial or the firing of a bumper shows: effect 0 is FxA,
// effect 1 FxB.
class TurnAndFireFxTest : public TrapFxRig {
 protected:
  // A trap of type T whose body turns in 90-degree steps about x, between -2 and 2 steps.
  template <class T>
  T* MakeTurner(const std::string& name) {
    return MakeTrap<T>(name, 0, WidgetType::Gyroscope, [this](T* trap) {
      engine::SceneObject* bodyObject = engine::SceneObject::Create("Body", trap->transform());
      auto* body = bodyObject->template AddComponent<engine::Rigidbody>();
      body->SetUseGravity(false);
      body->SetIsKinematic(true);
      auto* rotator = trap->sceneObject()->template AddComponent<TrapBodyRotator>();
      rotator->body = body;
      rotator->toTransform = engine::SceneObject::Create("To", trap->transform())->transform();
      rotator->axis = engine::SceneObject::Create("Axis", trap->transform())->transform();
      rotator->angleStep = 90.0f;
      rotator->minStep = -2;
      rotator->maxStep = 2;
      trap->trapBodyRotator = rotator;
      if constexpr (std::is_same_v<T, TrapPiston>) {
        trap->body = body;
        trap->pistonsParent = engine::SceneObject::Create("Row", bodyObject->transform())->transform();
        engine::SceneObject::Create("Piston", trap->pistonsParent.get());
      }
      return std::vector<Trap::TrapInputFx>{Fx(trap, 0, 1), Fx(trap, 1, 1)};
    });
  }
  static MsgEvtAccelGyroTurned Turn(int direction) {
    MsgEvtAccelGyroTurned data;
    data.direction = direction;
    return data;
  }
  void SettleTurn(TrapBodyRotator* rotator) {
    for (int i = 0; i < 300 && rotator->rotating; ++i) engine.Step();
  }
};

TEST_F(TurnAndFireFxTest, AGyroPlatformShowsTheEffectOfEachTurnsDirection) {
  auto* gyro = MakeTurner<TrapGyroHorizontal>("Gyro");
  gyro->OnAccelerometerTurned(Turn(1));
  EXPECT_EQ(Running("FxA"), 1);
  EXPECT_EQ(Running("FxB"), 0);
  SettleTurn(gyro->trapBodyRotator);
  gyro->OnAccelerometerTurned(Turn(-1));
  EXPECT_EQ(Running("FxB"), 1);
}

TEST_F(TurnAndFireFxTest, APistonRowShowsThePreviousStepsEffectAndNoneWhileItTurns) {
  auto* piston = MakeTurner<TrapPiston>("Pistons");
  // No previous positive step: effect 1, at both ends of the row.
  piston->OnAccelerometerTurned(Turn(1));
  EXPECT_EQ(Running("FxB"), 2);
  EXPECT_EQ(Running("FxA"), 0);
  ASSERT_TRUE(piston->trapBodyRotator->rotating);
  // Still turning: no effect, and the step is refused by the rotator as well.
  piston->OnAccelerometerTurned(Turn(-1));
  EXPECT_EQ(Running("FxA") + Running("FxB"), 2);
  SettleTurn(piston->trapBodyRotator);
  // The previous step went positive: effect 0.
  piston->OnAccelerometerTurned(Turn(-1));
  EXPECT_EQ(Running("FxA"), 2);
}

TEST_F(TurnAndFireFxTest, ABumperShowsItsFiringAlsoWithNobodyInItsMouth) {
  auto* bumper = MakeTrap<TrapBumper>("Bumper", 0, WidgetType::Slide, [this](TrapBumper* trap) {
    trap->sceneObject()->AddComponent<SpringPlatformManipulator>();
    auto* mouth = engine::SceneObject::Create("Mouth", trap->transform());
    mouth->AddComponent<CharacterCountingTrigger>();
    return std::vector<Trap::TrapInputFx>{Fx(trap, 0, 1), Fx(trap, 1, 1)};
  });
  engine.Step();
  bumper->Launch();
  EXPECT_EQ(Running("FxB"), 1);
  EXPECT_EQ(Running("FxA"), 0);
}

}  // namespace
}  // namespace trapfx
