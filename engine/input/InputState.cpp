#include "engine/input/InputState.h"

#include <glm/geometric.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"

namespace engine {

namespace {
// Two touches this close in time and place count as one multi-tap.
constexpr double kMultiTapSeconds = 0.5;
constexpr float kMultiTapPixels = 40.0f;
constexpr int kShakeFrames = 6;
constexpr float kShakeJolt = 3.0f;
// A hand that shakes the device also jerks its top down: each jolt swings the acceleration away
// from up by about 40 degrees, the quick tilt that a shake widget measures.
constexpr float kShakeDip = 3.0f;

glm::vec3 Jolt(float side) { return glm::vec3(side, -kShakeDip, 0.0f); }
}  // namespace

InputState& InputState::Current() { return Engine::Current().OwnedModule<InputState>(); }

void InputState::BeginFrame() {
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = glm::vec2(0.0f);
    t.deltaTime = Time::unscaledDeltaTime();
  }
  for (int b = 0; b < 3; ++b) mouseDown_[b] = mouseUp_[b] = false;
  keysDown_.clear();
  keysUp_.clear();
}

void InputState::Input() {
  BeginFrame();
  // A shake started in an earlier frame alternates its jolts, then settles.
  if (shakeFrames_ > 0) {
    --shakeFrames_;
    const float side = shakeFrames_ % 2 == 0 ? kShakeJolt : -kShakeJolt;
    acceleration_ = shakeFrames_ == 0 ? restingAcceleration_ : restingAcceleration_ + Jolt(side);
  }
  if (source_) source_->Feed(Time::frameCount(), *this);
}

Touch* InputState::FindTouch(int id) {
  for (Touch& t : touches_)
    if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
  return nullptr;
}

bool InputState::touchesActive() const {
  for (const Touch& t : touches_)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return true;
  return false;
}

void InputState::TouchDown(int id, glm::vec2 position) {
  if (FindTouch(id)) {
    Debug::LogWarning("Touch " + std::to_string(id) + " is already down; the second press is ignored.");
    return;
  }
  const bool first = !touchesActive();
  Touch t;
  t.fingerId = id;
  t.position = t.rawPosition = position;
  t.deltaTime = Time::unscaledDeltaTime();
  const double now = Time::unscaledTime();
  const bool again = lastTapTime_ >= 0 && now - lastTapTime_ <= kMultiTapSeconds &&
                     glm::distance(position, lastTapPosition_) <= kMultiTapPixels;
  t.tapCount = again ? lastTapCount_ + 1 : 1;
  touches_.push_back(t);
  if (simulateMouseWithTouches && first) {
    mouseDown_[0] = true;
    mouseHeld_[0] = true;
    mousePosition_ = position;
  }
}

void InputState::TouchMove(int id, glm::vec2 position) {
  Touch* t = FindTouch(id);
  if (!t) {
    Debug::LogWarning("Touch " + std::to_string(id) + " moved without being down; ignored.");
    return;
  }
  t->deltaPosition += position - t->position;
  t->position = t->rawPosition = position;
  if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
  if (simulateMouseWithTouches && &touches_.front() == t) mousePosition_ = position;
}

void InputState::TouchUp(int id, glm::vec2 position) {
  Touch* t = FindTouch(id);
  if (!t) {
    Debug::LogWarning("Touch " + std::to_string(id) + " lifted without being down; ignored.");
    return;
  }
  t->deltaPosition += position - t->position;
  t->position = t->rawPosition = position;
  t->phase = TouchPhase::Ended;
  lastTapTime_ = Time::unscaledTime();
  lastTapPosition_ = position;
  lastTapCount_ = t->tapCount;
  if (simulateMouseWithTouches) {
    if (&touches_.front() == t) mousePosition_ = position;
    if (!touchesActive()) {
      mouseUp_[0] = true;
      mouseHeld_[0] = false;
    }
  }
}

void InputState::TouchCancel(int id) {
  Touch* t = FindTouch(id);
  if (!t) return;
  t->phase = TouchPhase::Canceled;
  if (simulateMouseWithTouches && !touchesActive()) {
    mouseUp_[0] = true;
    mouseHeld_[0] = false;
  }
}

void InputState::KeyDown(int keyCode) {
  if (keysHeld_.insert(keyCode).second) keysDown_.insert(keyCode);
}

void InputState::KeyUp(int keyCode) {
  if (keysHeld_.erase(keyCode)) keysUp_.insert(keyCode);
}

bool InputState::JoystickButtonMatch(const std::set<int>& keys, int keyCode) {
  if (keys.count(keyCode)) return true;
  // A button of any joystick: the same button of each numbered joystick counts.
  const int b = keyCode - KeyCode::JoystickButton0;
  if (b < 0 || b >= KeyCode::kButtonsPerJoystick) return false;
  for (int j = 0; j < KeyCode::kJoysticks; ++j)
    if (keys.count(KeyCode::JoystickButton(j, b))) return true;
  return false;
}

bool InputState::key(int keyCode) const { return JoystickButtonMatch(keysHeld_, keyCode); }
bool InputState::keyDown(int keyCode) const { return JoystickButtonMatch(keysDown_, keyCode); }
bool InputState::keyUp(int keyCode) const { return JoystickButtonMatch(keysUp_, keyCode); }

bool InputState::SetAxis(const std::string& name, float value) {
  auto it = axes_.find(name);
  if (it == axes_.end()) return false;
  it->second = value;
  return true;
}

float InputState::axis(const std::string& name) const {
  auto it = axes_.find(name);
  if (it != axes_.end()) return it->second;
  Debug::LogError("Input axis '" + name + "' is not set up.");
  return 0.0f;
}

void InputState::SetAcceleration(glm::vec3 acceleration) {
  restingAcceleration_ = acceleration;
  if (shakeFrames_ == 0) acceleration_ = acceleration;
}

void InputState::Shake() {
  shakeFrames_ = kShakeFrames;
  acceleration_ = restingAcceleration_ + Jolt(kShakeJolt);
}

void ScriptedInput::Feed(long frame, InputState& state) {
  auto it = actions_.find(frame - frameOffset);
  if (it == actions_.end()) return;
  auto due = std::move(it->second);
  actions_.erase(it);
  for (auto& action : due) action(state);
}

}  // namespace engine
