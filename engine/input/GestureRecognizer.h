#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/input/Touch.h"

namespace engine {

// Pixels per centimetre of the screen the gestures are measured on (a 160-dpi phone).
constexpr float kPixelsPerCentimetre = 160.0f / 2.54f;

enum class SwipeDirection { None = 0, Left = 1, Right = 2, Up = 4, Down = 8 };

// A recogniser of one kind of touch gesture. The registry steps every registered one once a
// frame, after the device's input; a recogniser raises its recognised event when its gesture
// is seen (every frame, for the continuous ones) and its completed event when the gesture ends.
class GestureRecognizer {
 public:
  virtual ~GestureRecognizer() = default;
  Event<GestureRecognizer&> gestureRecognizedEvent;
  Event<GestureRecognizer&> gestureCompleteEvent;
  // Where the gesture's touch is (or was last).
  glm::vec2 touchLocation() const { return location_; }
  virtual void Step(const std::vector<Touch>& touches, double time) = 0;

 protected:
  // Follows one finger from the touch that begins a stroke: the finger's touch this frame, or
  // null when none is followed or the followed one has gone. `started` tells a new stroke.
  const Touch* FollowFinger(const std::vector<Touch>& touches, double time, bool* started = nullptr);

  glm::vec2 location_{0.0f};
  bool tracking_ = false;
  int finger_ = -1;
  double began_ = 0;
  glm::vec2 start_{0.0f};
};

// A short touch that barely moved.
class TapRecognizer : public GestureRecognizer {
 public:
  float maxDurationSeconds = 0.5f;
  float maxDeltaMovementInCm = 0.5f;
  void Step(const std::vector<Touch>& touches, double time) override;

 private:
};

// A touch held still long enough; completed when it lifts.
class LongPressRecognizer : public GestureRecognizer {
 public:
  float minimumPressDuration = 0.5f;
  float allowableMovementCm = 1.0f;
  void Step(const std::vector<Touch>& touches, double time) override;

 private:
  enum class Phase { Idle, Waiting, Recognized, Failed };
  Phase phase_ = Phase::Idle;
};

// A touch that moved past a minimum distance; recognised on every move after, with this
// frame's movement; completed when it lifts.
class PanRecognizer : public GestureRecognizer {
 public:
  explicit PanRecognizer(float minPanDistanceCm = 0.5f) : minPanDistanceCm(minPanDistanceCm) {}
  float minPanDistanceCm;
  glm::vec2 deltaTranslation{0.0f};
  void Step(const std::vector<Touch>& touches, double time) override;

 private:
  bool panning_ = false;
  glm::vec2 last_{0.0f};
};

// A quick straight stroke; recognised as it lifts, with its direction.
class SwipeRecognizer : public GestureRecognizer {
 public:
  float minimumDistanceCm = 2.0f;
  float timeToSwipe = 0.5f;
  SwipeDirection completedSwipeDirection = SwipeDirection::None;
  void Step(const std::vector<Touch>& touches, double time) override;

 private:
};

// A stroke of at least a minimum length at any angle; recognised as it lifts, with its angle in
// degrees from 0 to 360: 0 to the right, 90 up.
class AngleSwipeRecognizer : public GestureRecognizer {
 public:
  explicit AngleSwipeRecognizer(float minimumDistanceCm = 1.0f) : minimumDistanceCm(minimumDistanceCm) {}
  float minimumDistanceCm;
  float swipeAngle = 0.0f;
  void Step(const std::vector<Touch>& touches, double time) override;

 private:
};

// Two fingers moving apart or together; recognised every frame they change distance, with the
// change relative to their distance before; completed when one lifts.
class PinchRecognizer : public GestureRecognizer {
 public:
  float minimumScaleDistanceToRecognize = 0.0f;
  float deltaScale = 0.0f;
  void Step(const std::vector<Touch>& touches, double time) override;

 private:
  bool pinching_ = false;
};

// The gesture recognisers of the current engine.
class GestureRegistry : public EngineModule {
 public:
  static GestureRegistry& Current();
  void AddRecognizer(std::shared_ptr<GestureRecognizer> recognizer);
  void RemoveRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
  bool Has(const std::shared_ptr<GestureRecognizer>& recognizer) const;
  void Input() override;

 private:
  std::vector<std::shared_ptr<GestureRecognizer>> recognizers_;
};

// The movement of the first touch in the current frame, for whoever steps it once a frame.
class TouchMovementTracker : public EngineModule {
 public:
  static TouchMovementTracker& Current();
  void Step();
  void Reset() { movement_ = glm::vec2(0.0f); }
  glm::vec2 movement() const { return movement_; }

 private:
  glm::vec2 movement_{0.0f};
};

}  // namespace engine
