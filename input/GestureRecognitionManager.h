/*
 * Declares a single-instance behaviour that offers taps, long taps, pans, swipes and pinches as
 * events. Callers subscribe to the static events and switch on the gestures they need through the
 * instance. Adding and removing work per kind, so one gesture can be stopped without touching the
 * others.
 */
#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/math/Math.h"

// The platform's touch gestures as static events; one instance per scene.
class GestureRecognitionManager : public engine::Behaviour {
 public:
  ENGINE_TYPE(GestureRecognitionManager, engine::Behaviour)

  using OnTapDetectedHandler = engine::Event<engine::Vector2>;
  using onLongTapDetectedHandle = engine::Event<engine::Vector2>;
  using onLongTapFinishedHandle = engine::Event<engine::Vector2>;
  using onPanDetectedHandle = engine::Event<engine::Vector2>;
  using onPanFinishedHandle = engine::Event<engine::Vector2>;
  using onSwipeDetectedHandle = engine::Event<engine::SwipeDirection>;
  using onPinchDetectedHandle = engine::Event<float>;

  // Set by the first Awake and cleared when that instance is destroyed, so Instance can return
  // null before and after.
  static engine::Ref<GestureRecognitionManager> instance;
  static GestureRecognitionManager* Instance() { return instance.get(); }
  // Being static, the events accept subscribers before an instance exists and keep them after it
  // is gone; subscribers must remove themselves.
  static OnTapDetectedHandler OnTapDetected;
  static onLongTapDetectedHandle OnLongTapDetected;
  static onLongTapFinishedHandle OnLongTapFinished;
  static onPanDetectedHandle OnPanDetected;
  static onPanFinishedHandle OnPanFinished;
  static onSwipeDetectedHandle OnSwipeDetected;
  static onPinchDetectedHandle OnPinchDetected;

  // Null until the matching Add method has run.
  std::shared_ptr<engine::TapRecognizer> tap_recognizer;
  std::shared_ptr<engine::LongPressRecognizer> long_tap_recognizer;
  std::shared_ptr<engine::PanRecognizer> pan_recognizer;
  std::shared_ptr<engine::SwipeRecognizer> swipe_recognizer;
  std::shared_ptr<engine::PinchRecognizer> pinch_recognizer;

  void AddTapRecognizer();
  void AddLongTapRecognizer();
  void AddPanRecognizer();
  void AddSwipeRecognizer();
  void AddPinchRecognizer();
  void RemoveTapRecognizer() { Remove(tap_recognizer); }
  void RemoveLongTapRecognizer() { Remove(long_tap_recognizer); }
  void RemovePanRecognizer() { Remove(pan_recognizer); }
  void RemoveSwipeRecognizer() { Remove(swipe_recognizer); }
  void RemovePinchRecognizer() { Remove(pinch_recognizer); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  template <class R>
  void Remove(std::shared_ptr<R>& recognizer) {
    // The pointer stays set after removal, so a non-null recognizer tells that one was created,
    // not that it is still registered.
    if (recognizer) engine::GestureRegistry::Current().RemoveRecognizer(recognizer);
  }
};
