/*
 * Turns a finger drag into a decaying scroll force. RectContains records each frame whether the
 * pointer is inside its rectangle; UpdateScroll reads that together with the touch movement and
 * steers _scrollForce, while FixedUpdate damps the force when no touch is active. The swipe
 * recogniser picks the axis that counts when _lockOneAxis is set.
 */
#include "input/Scroll.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER(RectContains)

void RectContains::Reflect(engine::Reflector& r) { r.Field("bContains", &RectContains::bContains); }

bool RectContains::AreCoordsWithinUiObject(engine::Vector2 coords, engine::SceneObject* gameObj) const {
  auto* rect = gameObj ? gameObj->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return false;
  // Refreshed first, before the rectangle and its transform are read.
  rect->Refresh();
  const engine::Vector3 local = rect->transform()->InverseTransformPoint(engine::Vector3(coords, 0.0f));
  return rect->rect().Contains(engine::Vector2(local));
}

void RectContains::Update() { bContains = AreCoordsWithinUiObject(engine::Vector2(engine::Input::mousePosition()), sceneObject()); }

namespace Tolvan {

ENGINE_REGISTER(Scroll)

void Scroll::Reflect(engine::Reflector& r) {
  r.Field("_rectContains", &Scroll::_rectContains);
  r.Field("_acceleration", &Scroll::_acceleration);
  r.Field("_decelerationPressed", &Scroll::_decelerationPressed);
  r.Field("_decelerationReleased", &Scroll::_decelerationReleased);
  r.Field("_minDistanceToBlockTap", &Scroll::_minDistanceToBlockTap);
  r.Field("_lockOneAxis", &Scroll::_lockOneAxis);
}

void Scroll::Start() {
  const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
  // The longer side scales x and the shorter scales y, however the screen is turned.
  _widerRef = std::max(w, h);
  _narrowerRef = std::min(w, h);
  swipeRecognizer_ = std::make_shared<engine::AngleSwipeRecognizer>(1.0f);
  swipeRecognizer_->gestureRecognizedEvent.Add(this, &Scroll::OnSwipe);
  engine::GestureRegistry::Current().AddRecognizer(swipeRecognizer_);
}

// Angles are in degrees: 30 and 200 are horizontal, 90 and 135 vertical. The result holds until
// the next swipe. The cast relies on this handler being attached only to an AngleSwipeRecognizer.
void Scroll::OnSwipe(engine::GestureRecognizer& recognizer) {
  const float a = static_cast<engine::AngleSwipeRecognizer&>(recognizer).swipeAngle;
  _horizontal = a <= 45.0f || (a > 135.0f && a <= 225.0f) || a >= 315.0f;
}

// Drops force and movement from before, so that enabling does not start with a jump.
void Scroll::OnEnable() {
  _scrollForce = engine::Vector2(0.0f);
  _pressed = _pressedBefore = false;
  _scrolling = engine::Input::GetMouseButton(0);
  engine::TouchMovementTracker::Current().Reset();
}

bool Scroll::GetInputShouldScroll() const {
  return engine::Input::touchCount() > 0 && applicationFocused && !applicationPaused;
}

void Scroll::FixedUpdate() {
  if (GetInputShouldScroll()) return;
  const engine::Vector2 d = GetDeceleration();
  const float dt = engine::Time::fixedDeltaTime();
  // Removes a share of the force per step: with a step of 0.02 and deceleration 1, 0.5 becomes
  // 0.49.
  _scrollForce.x = engine::Lerp(_scrollForce.x, 0.0f, dt * d.x);
  _scrollForce.y = engine::Lerp(_scrollForce.y, 0.0f, dt * d.y);
}

void Scroll::UpdateScroll() {
  // Still the state of the previous call. On the call that notices a release, _scrolling is
  // therefore not yet cleared, and the owner can tell a scroll from a tap; the next call clears
  // it.
  if (_pressed) {
    if (glm::length(_scrollForce) > _minDistanceToBlockTap) {
      _scrolling = true;
      onCameraScrolledDelegate.Raise();
    }
  } else {
    _scrolling = false;
  }
  _pressed = _rectContains && _rectContains->bContains && engine::Input::GetMouseButton(0);
  if (!GetInputShouldScroll()) _pressed = false;
  // A new press stops the remaining inertia at once.
  if (!_pressedBefore && _pressed) _scrollForce = engine::Vector2(0.0f);
  _pressedBefore = _pressed;

  const engine::Vector2 moved = engine::TouchMovementTracker::Current().movement();
  const float dt = engine::Time::deltaTime();
  if (_horizontal || !_lockOneAxis) {
    // Moving 40 with acceleration 5 on a side of 2000 aims at 0.1; at a frame time of 0.02 the
    // force goes from 0 to 0.02. A finger held still damps the force instead, at the pressed rate.
    if (_pressed && moved.x != 0.0f)
      _scrollForce.x = engine::Lerp(_scrollForce.x, moved.x * _acceleration.x / _widerRef, dt * 10.0f);
    else
      _scrollForce.x = engine::Lerp(_scrollForce.x, 0.0f, dt * GetDeceleration().x);
    // With the lock on, a horizontal swipe leaves y untouched here, just as a vertical one skips
    // the x block; FixedUpdate still damps both once the touch ends.
    if (_horizontal && _lockOneAxis) return;
  }
  if (_pressed && moved.y != 0.0f)
    _scrollForce.y = engine::Lerp(_scrollForce.y, moved.y * _acceleration.y / _narrowerRef, dt);
  else
    _scrollForce.y = engine::Lerp(_scrollForce.y, 0.0f, dt * GetDeceleration().y);
}

}  // namespace Tolvan
