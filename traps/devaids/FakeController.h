#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "traps/base/MsgEvt.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class PlayerControl;

// A keyboard imitation of a control widget for development: it watches one digit key and sends
// its control the records the widget would. It removes its object when it starts, so it acts in
// its first frame at most.
class FakeController : public engine::Behaviour {
  ENGINE_TYPE(FakeController, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  // The digit key 1 + controlIdx for controls 1 to 3, the key 1 for any other.
  int Key() const;
  // justPressed: the key went down this frame; status: the key is down.
  virtual void OnInputChanged(bool justPressed, bool status);

  engine::Ref<PlayerControl> _playerControl;
  int16_t controlIdx = 0;

 protected:
  void Start() override;
  void Update() override;
  // The control, or none, reported once.
  PlayerControl* Control();

 private:
  bool _reportedNoControl = false;
};

// Taps: key down and held become tap records.
class FakeTapController : public FakeController {
  ENGINE_TYPE(FakeTapController, FakeController)
  void OnInputChanged(bool justPressed, bool status) override;
};

// Each press swipes to the next of the four directions: 1, 2, 3, 0, 1, ...
class FakeSwipeController : public FakeController {
  ENGINE_TYPE(FakeSwipeController, FakeController)
  static void Reflect(engine::Reflector& r);
  void OnInputChanged(bool justPressed, bool status) override;

  int16_t last = 0;
};

// Each press turns and toggles the other way: -1, +1, -1, ...
class FakeAccelGyroController : public FakeController {
  ENGINE_TYPE(FakeAccelGyroController, FakeController)
  static void Reflect(engine::Reflector& r);
  void OnInputChanged(bool justPressed, bool status) override;

  int32_t last = 1;
};

// Pulls the spring while the key 1 + controlIdx is held: a full pull takes one second.
class FakeSlideController : public FakeController {
  ENGINE_TYPE(FakeSlideController, FakeController)
  static void Reflect(engine::Reflector& r);

  float _maxCompressionDisplacement = 100.0f;
  MsgEvtSpringManipulated _record;
  float _touchPosY = 0.0f;

 protected:
  void Update() override;
};

// The spin widget's imitation; it sends nothing.
class FakeSpinController : public FakeController {
  ENGINE_TYPE(FakeSpinController, FakeController)
  static constexpr float kFakeSpinDelta = 40.0f;
};

// The holder of a level's fake controllers; it removes its object when it starts.
class FakeControls : public engine::Behaviour {
  ENGINE_TYPE(FakeControls, engine::Behaviour)

 protected:
  void Start() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
