/*
 * Recognises swipes by following touches from Began to Ended and comparing the end point with the
 * stored start. One set of state serves every touch in the list, so a second finger's Began
 * restarts the measurement. A swipe is dropped when the finger rests too long, takes too long or
 * travels too little along the chosen axis.
 */
#include "input/TouchGesture.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

// The callbacks are taken by value so that the routine keeps its own copies across each wait;
// references could dangle once the caller returned.
engine::Routine TouchGesture::CheckSwipes(std::function<void()> onNegativeSwipe, std::function<void()> onPositiveSwipe,
                                          bool vertical) {
  while (true) {
    CheckSwipesOnce(onNegativeSwipe, onPositiveSwipe, vertical);
    co_await engine::Wait::NextFrame();
  }
}

void TouchGesture::CheckSwipesOnce(const std::function<void()>& onNegativeSwipe,
                                   const std::function<void()>& onPositiveSwipe, bool vertical) {
  for (const engine::Touch& touch : engine::Input::touches()) {
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        couldBeSwipe = true;
        startPos = touch.position;
        swipeStartTime = engine::Time::time();
        stationaryForFrames = 0;
        break;
      case engine::TouchPhase::Stationary:
        if (lastPhase == engine::TouchPhase::Stationary) {
          ++stationaryForFrames;
          // With one finger, the first resting frame sets the count to 1 and the seventh in a row
          // makes it 7, which cancels the swipe until the next Began. A movement in between
          // restarts the count at 1.
          if (stationaryForFrames > 6) couldBeSwipe = false;
        } else {
          stationaryForFrames = 1;
        }
        break;
      case engine::TouchPhase::Ended:
        if (isASwipe(touch, vertical)) {
          couldBeSwipe = false;
          const float along = vertical ? touch.position.y - startPos.y : touch.position.x - startPos.x;
          // The sign picks the callback: from x = 300 to x = 150 gives -150, a negative swipe. An
          // empty callback is skipped.
          if (along > 0) {
            if (onPositiveSwipe) onPositiveSwipe();
          } else if (onNegativeSwipe) {
            onNegativeSwipe();
          }
        }
        break;
      default: break;
    }
    lastPhase = touch.phase;
  }
}

bool TouchGesture::isContinouslyStationary(int frames) {
  stationaryForFrames = lastPhase == engine::TouchPhase::Stationary ? stationaryForFrames + 1 : 1;
  return stationaryForFrames > frames;
}

bool TouchGesture::isASwipe(const engine::Touch& touch, bool vertical) const {
  const float distance = vertical ? std::fabs(touch.position.y - startPos.y) : std::fabs(touch.position.x - startPos.x);
  // Both limits are strict: with the default settings a drag of exactly 100 pixels, or one lasting
  // exactly 10 seconds, is no swipe.
  return couldBeSwipe && engine::Time::time() - swipeStartTime < settings.maxSwipeTime && distance > settings.minSwipeDist;
}
