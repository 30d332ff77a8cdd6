#include "engine/input/GestureRecognizer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/input/InputState.h"

namespace engine {

namespace {
const Touch* Find(const std::vector<Touch>& touches, int finger) {
  for (const Touch& t : touches)
    if (t.fingerId == finger) return &t;
  return nullptr;
}
const Touch* Began(const std::vector<Touch>& touches) {
  for (const Touch& t : touches)
    if (t.phase == TouchPhase::Began) return &t;
  return nullptr;
}
bool Lifted(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }
}  // namespace

const Touch* GestureRecognizer::FollowFinger(const std::vector<Touch>& touches, double time, bool* started) {
  if (started) *started = false;
  if (!tracking_) {
    const Touch* t = Began(touches);
    if (!t) return nullptr;
    tracking_ = true;
    finger_ = t->fingerId;
    began_ = time;
    start_ = t->position;
    if (started) *started = true;
  }
  const Touch* t = Find(touches, finger_);
  if (!t) {
    tracking_ = false;
    return nullptr;
  }
  location_ = t->position;
  return t;
}

void TapRecognizer::Step(const std::vector<Touch>& touches, double time) {
  const Touch* t = FollowFinger(touches, time);
  if (!t) return;
  if (glm::distance(t->position, start_) > maxDeltaMovementInCm * kPixelsPerCentimetre ||
      time - began_ > maxDurationSeconds) {
    tracking_ = false;
    return;
  }
  if (Lifted(*t)) {
    tracking_ = false;
    if (t->phase == TouchPhase::Ended) gestureRecognizedEvent.Raise(*this);
  }
}

void LongPressRecognizer::Step(const std::vector<Touch>& touches, double time) {
  bool started = false;
  const Touch* t = FollowFinger(touches, time, &started);
  if (!t) {
    phase_ = Phase::Idle;
    return;
  }
  if (started) phase_ = Phase::Waiting;
  if (phase_ == Phase::Waiting) {
    if (glm::distance(t->position, start_) > allowableMovementCm * kPixelsPerCentimetre) phase_ = Phase::Failed;
    else if (time - began_ >= minimumPressDuration) {
      phase_ = Phase::Recognized;
      gestureRecognizedEvent.Raise(*this);
    }
  }
  if (Lifted(*t)) {
    if (phase_ == Phase::Recognized) gestureCompleteEvent.Raise(*this);
    phase_ = Phase::Idle;
    tracking_ = false;
  }
}

void PanRecognizer::Step(const std::vector<Touch>& touches, double time) {
  bool started = false;
  const Touch* t = FollowFinger(touches, time, &started);
  if (!t) return;
  if (started) {
    panning_ = false;
    last_ = start_;
  }
  deltaTranslation = t->position - last_;
  last_ = t->position;
  if (!panning_ && glm::distance(t->position, start_) >= minPanDistanceCm * kPixelsPerCentimetre) {
    panning_ = true;
    deltaTranslation = t->position - start_;
  }
  if (panning_ && deltaTranslation != glm::vec2(0.0f)) gestureRecognizedEvent.Raise(*this);
  if (Lifted(*t)) {
    tracking_ = false;
    if (panning_) gestureCompleteEvent.Raise(*this);
  }
}

void SwipeRecognizer::Step(const std::vector<Touch>& touches, double time) {
  const Touch* t = FollowFinger(touches, time);
  if (!t) return;
  if (!Lifted(*t)) return;
  tracking_ = false;
  const glm::vec2 d = t->position - start_;
  if (t->phase != TouchPhase::Ended || time - began_ > timeToSwipe || glm::length(d) < minimumDistanceCm * kPixelsPerCentimetre)
    return;
  if (std::fabs(d.x) >= std::fabs(d.y))
    completedSwipeDirection = d.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
  else
    completedSwipeDirection = d.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
  gestureRecognizedEvent.Raise(*this);
}

void AngleSwipeRecognizer::Step(const std::vector<Touch>& touches, double time) {
  const Touch* t = FollowFinger(touches, time);
  if (!t) return;
  if (!Lifted(*t)) return;
  tracking_ = false;
  const glm::vec2 d = t->position - start_;
  if (t->phase != TouchPhase::Ended || glm::length(d) < minimumDistanceCm * kPixelsPerCentimetre) return;
  float angle = std::atan2(d.y, d.x) * 57.29578f;
  if (angle < 0) angle += 360.0f;
  swipeAngle = angle;
  gestureRecognizedEvent.Raise(*this);
}

void PinchRecognizer::Step(const std::vector<Touch>& touches, double) {
  std::vector<const Touch*> down;
  for (const Touch& t : touches) down.push_back(&t);
  if (down.size() != 2) {
    if (pinching_) gestureCompleteEvent.Raise(*this);
    pinching_ = false;
    deltaScale = 0.0f;
    return;
  }
  const float now = glm::distance(down[0]->position, down[1]->position);
  const float before = glm::distance(down[0]->position - down[0]->deltaPosition, down[1]->position - down[1]->deltaPosition);
  location_ = (down[0]->position + down[1]->position) * 0.5f;
  if (Lifted(*down[0]) || Lifted(*down[1])) {
    if (pinching_) gestureCompleteEvent.Raise(*this);
    pinching_ = false;
    deltaScale = 0.0f;
    return;
  }
  deltaScale = before > 0.0f ? (now - before) / before : 0.0f;
  if (std::fabs(now - before) <= minimumScaleDistanceToRecognize || now == before) return;
  pinching_ = true;
  gestureRecognizedEvent.Raise(*this);
}

GestureRegistry& GestureRegistry::Current() {
  // The device's own stage must come first in the frame loop.
  InputState::Current();
  return Engine::Current().OwnedModule<GestureRegistry>();
}

void GestureRegistry::AddRecognizer(std::shared_ptr<GestureRecognizer> recognizer) {
  if (recognizer && !Has(recognizer)) recognizers_.push_back(std::move(recognizer));
}

void GestureRegistry::RemoveRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
  std::erase(recognizers_, recognizer);
}

bool GestureRegistry::Has(const std::shared_ptr<GestureRecognizer>& recognizer) const {
  return std::find(recognizers_.begin(), recognizers_.end(), recognizer) != recognizers_.end();
}

void GestureRegistry::Input() {
  const auto& touches = InputState::Current().touches();
  const double time = Time::unscaledTime();
  for (auto& r : std::vector<std::shared_ptr<GestureRecognizer>>(recognizers_)) r->Step(touches, time);
}

TouchMovementTracker& TouchMovementTracker::Current() { return Engine::Current().OwnedModule<TouchMovementTracker>(); }

void TouchMovementTracker::Step() {
  const auto& touches = InputState::Current().touches();
  movement_ = touches.empty() ? glm::vec2(0.0f) : touches.front().deltaPosition;
}

}  // namespace engine
