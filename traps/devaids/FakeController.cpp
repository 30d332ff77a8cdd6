/*
 * Turns number keys into control-event records and hands them straight to one PlayerControl,
 * without the registry's routing. The base Update polls the key and calls OnInputChanged, which
 * the tap, swipe and tilt variants override to fill in their record; the slide variant also polls
 * the key itself. Control supplies the target and may return null, so callers test it. Start
 * requests the destruction of the object that carries the component.
 */
#include "traps/devaids/FakeController.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"
#include "traps/controls/PlayerControl.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(FakeController)
ENGINE_REGISTER(FakeTapController)
ENGINE_REGISTER(FakeSwipeController)
ENGINE_REGISTER(FakeAccelGyroController)
ENGINE_REGISTER(FakeSlideController)
ENGINE_REGISTER(FakeSpinController)
ENGINE_REGISTER(FakeControls)

namespace {
constexpr int kKey1 = engine::KeyCode::Alpha0 + 1;
}

void FakeController::Reflect(engine::Reflector& r) {
  r.Field("_playerControl", &FakeController::_playerControl);
  r.Field("controlIdx", &FakeController::controlIdx);
}

// Indices 0 to 3 map to the keys 1 to 4; any other index falls back to key 1.
int FakeController::Key() const { return controlIdx >= 1 && controlIdx <= 3 ? kKey1 + controlIdx : kKey1; }

void FakeController::OnInputChanged(bool, bool) {}

void FakeController::Start() {
  engine::Behaviour::Start();
  engine::Object::Destroy(sceneObject());
}

void FakeController::Update() {
  engine::Behaviour::Update();
  // The press is tested before the hold so that its frame is reported as just pressed. A release
  // is not reported.
  if (engine::Input::GetKeyDown(Key()))
    OnInputChanged(true, true);
  else if (engine::Input::GetKey(Key()))
    OnInputChanged(false, true);
}

// The flag limits the warning to one per component, although this is called for each input.
PlayerControl* FakeController::Control() {
  if (!_playerControl && !_reportedNoControl) {
    engine::Debug::LogWarning("[" + std::string(GetType().shortName) + "] " + sceneObject()->name() +
                              " has no control to drive");
    _reportedNoControl = true;
  }
  return _playerControl.get();
}

// A held key sends a record every frame; receivers such as the conveyor belt act only on the one
// with justPressed set.
void FakeTapController::OnInputChanged(bool justPressed, bool status) {
  PlayerControl* control = Control();
  if (!control) return;
  MsgEvtTapChanged data;
  data.controlIndex = controlIdx;
  data.justPressed = justPressed;
  data.status = status;
  control->OnTapChanged(data);
}

void FakeSwipeController::Reflect(engine::Reflector& r) {
  FakeController::Reflect(r);
  r.Field("last", &FakeSwipeController::last);
}

void FakeSwipeController::OnInputChanged(bool justPressed, bool) {
  if (!justPressed) return;
  // The direction cycles 1, 2, 3, 0 from a start of 0, and advances even when there is no control.
  last = static_cast<int16_t>((last + 1) % 4);
  PlayerControl* control = Control();
  if (!control) return;
  MsgEvtSwipeMoved data;
  data.controlIndex = controlIdx;
  data.direction = last;
  control->OnSwipeMoved(data);
}

void FakeAccelGyroController::Reflect(engine::Reflector& r) {
  FakeController::Reflect(r);
  r.Field("last", &FakeAccelGyroController::last);
}

void FakeAccelGyroController::OnInputChanged(bool justPressed, bool) {
  if (!justPressed) return;
  // Each press flips the sign, 1 to -1 and back, so last has to start out non-zero.
  last = -last;
  PlayerControl* control = Control();
  if (!control) return;
  MsgEvtAccelGyroTurned turn;
  turn.controlIndex = controlIdx;
  turn.direction = last;
  control->OnAccelerometerTurned(turn);
  // Both records are sent because different controls listen to them: the accelerometer kinds take
  // the turn and the toggle kind takes this one. The other ends in an empty base handler.
  MsgEvtGyroToggleChanged toggle;
  toggle.controlIndex = controlIdx;
  toggle.direction = static_cast<int16_t>(last);
  control->OnGyroToggleChanged(toggle);
}

void FakeSlideController::Reflect(engine::Reflector& r) {
  FakeController::Reflect(r);
  r.Field("_maxCompressionDisplacement", &FakeSlideController::_maxCompressionDisplacement);
  r.Field("_touchPosY", &FakeSlideController::_touchPosY);
}

// The record is kept between frames because compression builds up while the key is held, reaching
// 1 after one second. After about 0.05 seconds it passes the level at which SlideControl launches
// its pull effect.
void FakeSlideController::Update() {
  FakeController::Update();
  const int key = kKey1 + controlIdx;
  const bool down = engine::Input::GetKeyDown(key), up = engine::Input::GetKeyUp(key);
  const bool held = engine::Input::GetKey(key);
  if (!down && !up && !held) return;
  _record.controlIndex = controlIdx;
  if (down) {
    _record.pressing = true;
    _record.justPressed = true;
    _record.justReleased = false;
    _record.compression = 0.0f;
  } else if (up) {
    // Clearing pressing and setting justReleased is what makes SlideControl swap the pull effect
    // for the release one.
    _record.pressing = false;
    _record.justPressed = false;
    _record.justReleased = true;
    _record.compression = 0.0f;
  } else {
    _record.pressing = true;
    _record.justPressed = false;
    _record.justReleased = false;
    _record.compression = engine::Clamp(_record.compression + engine::Time::deltaTime(), 0.0f, 1.0f);
  }
  if (PlayerControl* control = Control()) control->OnSpringManipulated(_record);
}

void FakeControls::Start() {
  engine::Behaviour::Start();
  engine::Object::Destroy(sceneObject());
}

}  // namespace Tolvan::Blorins::BlorinsWorld
