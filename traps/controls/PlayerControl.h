#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "traps/base/MsgEvt.h"
#include "traps/base/Trap.h"
#include "traps/base/WidgetType.h"

namespace Tolvan::Blorins::BlorinsWorld {

// One control: the traps that share a control id and widget kind. The registry routes each
// control-event record to one control, which passes on the kinds its widget drives to every trap
// in list order; the others end here.
class PlayerControl : public engine::Behaviour {
  ENGINE_TYPE(PlayerControl, engine::Behaviour)

  virtual void OnTapChanged(const MsgEvtTapChanged& data);
  virtual void OnWheelSpun(const MsgEvtWheelSpun& data);
  virtual void OnSpringManipulated(const MsgEvtSpringManipulated& data);
  virtual void OnAccelerometerMoved(const MsgEvtAccelGyroChanged& data);
  virtual void OnAccelerometerTurned(const MsgEvtAccelGyroTurned& data);
  virtual void OnAccelerometerAngularVelocityChanged(const MsgEvtAccelGyroAngularVelocityChanged& data);
  virtual void OnSwipeMoved(const MsgEvtSwipeMoved& data);
  virtual void OnGyroToggleChanged(const MsgEvtGyroToggleChanged& data);

  // Gives every trap of the control the player's materials: its meshes' trap materials (not
  // those of traps nested below it, which take their own control's) and its effect material.
  void SetColors();

  // In the order they were found.
  std::vector<engine::Ref<Trap>> traps;
  WidgetType type = WidgetType::Unassigned;
  // The player's materials, set when the control is handed out.
  engine::Ref<engine::Material> trapMaterial;
  engine::Ref<engine::Material> trapLighterMaterial;
  engine::Ref<engine::Material> trapDarkerMaterial;
  engine::Ref<engine::Material> trapEffectMaterial;

 protected:
  // Sound de-duplication: a trap whose launchers carry, position by position, the clips of an
  // earlier kept trap is silenced, so that traps launching the same sounds together play them once.
  void Start() override;

  // Every trap still alive gets the record.
  template <class Record>
  void PassToTraps(const Record& data) {
    for (const auto& trap : traps)
      if (trap) trap->OnControlEvent(data);
  }
};

// Each trap shows effect 0 while the spring is pulled and effect 1 when it is let go.
class SlideControl : public PlayerControl {
  ENGINE_TYPE(SlideControl, PlayerControl)
  void OnSpringManipulated(const MsgEvtSpringManipulated& data) override;
};

// Passes a tap only when every trap can change state.
class TapControl : public PlayerControl {
  ENGINE_TYPE(TapControl, PlayerControl)
  void OnTapChanged(const MsgEvtTapChanged& data) override;
};

// Drops wheel records while its own object is inactive. While the wheel is held and turned by
// more than the threshold, each trap loops the effect of the turning sense (0 for negative, 1 for
// positive); otherwise their effects end.
class SpinControl : public PlayerControl {
  ENGINE_TYPE(SpinControl, PlayerControl)
  static constexpr float _inputEffectThreshold = 0.1f;
  void OnWheelSpun(const MsgEvtWheelSpun& data) override;
};

class AccelerometerControl : public PlayerControl {
  ENGINE_TYPE(AccelerometerControl, PlayerControl)
  void OnWheelSpun(const MsgEvtWheelSpun& data) override;
  void OnAccelerometerMoved(const MsgEvtAccelGyroChanged& data) override;
  void OnAccelerometerTurned(const MsgEvtAccelGyroTurned& data) override;
  void OnAccelerometerAngularVelocityChanged(const MsgEvtAccelGyroAngularVelocityChanged& data) override;
};

class AccelControl : public PlayerControl {
  ENGINE_TYPE(AccelControl, PlayerControl)
  void OnAccelerometerMoved(const MsgEvtAccelGyroChanged& data) override;
  void OnAccelerometerTurned(const MsgEvtAccelGyroTurned& data) override;
  void OnAccelerometerAngularVelocityChanged(const MsgEvtAccelGyroAngularVelocityChanged& data) override;
};

class SwipeControl : public PlayerControl {
  ENGINE_TYPE(SwipeControl, PlayerControl)
  void OnSwipeMoved(const MsgEvtSwipeMoved& data) override;
};

class GyroToggleControl : public PlayerControl {
  ENGINE_TYPE(GyroToggleControl, PlayerControl)
  void OnGyroToggleChanged(const MsgEvtGyroToggleChanged& data) override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
