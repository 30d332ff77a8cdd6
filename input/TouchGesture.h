#pragma once
#include <functional>

#include "engine/core/Routine.h"
#include "engine/input/Touch.h"
#include "engine/math/Math.h"

// Horizontal or vertical swipes from the raw touches.
class TouchGesture {
 public:
  struct GestureSettings {
    float minSwipeDist = 100.0f;  // screen pixels
    float maxSwipeTime = 10.0f;   // seconds
  };

  TouchGesture() = default;
  explicit TouchGesture(GestureSettings gestureSettings) : settings(gestureSettings) {}

  // A routine for the owner to run: every frame it walks the touches and calls back on a swipe.
  engine::Routine CheckSwipes(std::function<void()> onNegativeSwipe, std::function<void()> onPositiveSwipe, bool vertical);
  // One frame of CheckSwipes.
  void CheckSwipesOnce(const std::function<void()>& onNegativeSwipe, const std::function<void()>& onPositiveSwipe,
                       bool vertical);
  bool isContinouslyStationary(int frames);
  bool isASwipe(const engine::Touch& touch, bool vertical) const;

 private:
  GestureSettings settings;
  float swipeStartTime = 0.0f;
  bool couldBeSwipe = false;
  engine::Vector2 startPos{0.0f};
  int stationaryForFrames = 0;
  engine::TouchPhase lastPhase = engine::TouchPhase::Began;
};
