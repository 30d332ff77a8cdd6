/*
 * Creates platform gesture recognizers on request and passes their results on through static
 * events. Each Add method replaces the previous recognizer of its kind, wires its callbacks and
 * registers it with the gesture registry. Subscribers therefore never touch a recognizer, but they
 * hear nothing of a gesture until its Add method has been called. The first live instance owns the
 * recognizers and removes them when it is destroyed.
 */
#include "input/GestureRecognitionManager.h"

ENGINE_REGISTER(GestureRecognitionManager)

engine::Ref<GestureRecognitionManager> GestureRecognitionManager::instance;
GestureRecognitionManager::OnTapDetectedHandler GestureRecognitionManager::OnTapDetected;
GestureRecognitionManager::onLongTapDetectedHandle GestureRecognitionManager::OnLongTapDetected;
GestureRecognitionManager::onLongTapFinishedHandle GestureRecognitionManager::OnLongTapFinished;
GestureRecognitionManager::onPanDetectedHandle GestureRecognitionManager::OnPanDetected;
GestureRecognitionManager::onPanFinishedHandle GestureRecognitionManager::OnPanFinished;
GestureRecognitionManager::onSwipeDetectedHandle GestureRecognitionManager::OnSwipeDetected;
GestureRecognitionManager::onPinchDetectedHandle GestureRecognitionManager::OnPinchDetected;

void GestureRecognitionManager::Awake() {
  // A second instance destroys its whole scene object, including any other components on it, and
  // leaves the first in charge.
  if (instance && instance.get() != this) {
    engine::Object::Destroy(sceneObject());
    return;
  }
  instance = this;
}

void GestureRecognitionManager::OnDestroy() {
  // A rejected duplicate also ends up here and must not clear the reference to the instance that
  // is still live.
  if (instance.get() == this) {
    RemoveTapRecognizer();
    RemoveLongTapRecognizer();
    RemovePanRecognizer();
    RemoveSwipeRecognizer();
    RemovePinchRecognizer();
    instance = nullptr;
  }
  engine::Behaviour::OnDestroy();
}

void GestureRecognitionManager::AddTapRecognizer() {
  // Taking the old recognizer out first keeps a repeated call from reporting each tap twice.
  RemoveTapRecognizer();
  tap_recognizer = std::make_shared<engine::TapRecognizer>();
  // The callback captures nothing, because the event it raises is static; this is passed only as
  // the subscription's owner.
  tap_recognizer->gestureRecognizedEvent.Add(this, [](engine::GestureRecognizer& r) {
    if (!OnTapDetected.Empty()) OnTapDetected.Raise(r.touchLocation());
  });
  engine::GestureRegistry::Current().AddRecognizer(tap_recognizer);
}

void GestureRecognitionManager::AddLongTapRecognizer() {
  RemoveLongTapRecognizer();
  long_tap_recognizer = std::make_shared<engine::LongPressRecognizer>();
  long_tap_recognizer->gestureRecognizedEvent.Add(this, [](engine::GestureRecognizer& r) {
    if (!OnLongTapDetected.Empty()) OnLongTapDetected.Raise(r.touchLocation());
  });
  // A long press reports twice, once when recognized and once when it ends, each time with the
  // touch location.
  long_tap_recognizer->gestureCompleteEvent.Add(this, [](engine::GestureRecognizer& r) {
    if (!OnLongTapFinished.Empty()) OnLongTapFinished.Raise(r.touchLocation());
  });
  engine::GestureRegistry::Current().AddRecognizer(long_tap_recognizer);
}

void GestureRecognitionManager::AddPanRecognizer() {
  RemovePanRecognizer();
  pan_recognizer = std::make_shared<engine::PanRecognizer>(0.1f);
  pan_recognizer->gestureRecognizedEvent.Add(this, [](engine::GestureRecognizer& r) {
    // The cast holds because this callback is attached only to the PanRecognizer created above.
    if (!OnPanDetected.Empty()) OnPanDetected.Raise(static_cast<engine::PanRecognizer&>(r).deltaTranslation);
  });
  pan_recognizer->gestureCompleteEvent.Add(this, [](engine::GestureRecognizer& r) {
    // The end of a pan carries the recognizer's last deltaTranslation, not a touch location as the
    // long tap does.
    if (!OnPanFinished.Empty()) OnPanFinished.Raise(static_cast<engine::PanRecognizer&>(r).deltaTranslation);
  });
  engine::GestureRegistry::Current().AddRecognizer(pan_recognizer);
}

void GestureRecognitionManager::AddSwipeRecognizer() {
  RemoveSwipeRecognizer();
  swipe_recognizer = std::make_shared<engine::SwipeRecognizer>();
  swipe_recognizer->gestureRecognizedEvent.Add(this, [](engine::GestureRecognizer& r) {
    // Passes on the direction of the completed swipe, so subscribers need not work it out from
    // positions.
    if (!OnSwipeDetected.Empty())
      OnSwipeDetected.Raise(static_cast<engine::SwipeRecognizer&>(r).completedSwipeDirection);
  });
  engine::GestureRegistry::Current().AddRecognizer(swipe_recognizer);
}

void GestureRecognitionManager::AddPinchRecognizer() {
  RemovePinchRecognizer();
  pinch_recognizer = std::make_shared<engine::PinchRecognizer>();
  pinch_recognizer->gestureRecognizedEvent.Add(this, [](engine::GestureRecognizer& r) {
    // Sends the change of scale reported by the recognizer, not a total that subscribers could use
    // as an absolute size.
    if (!OnPinchDetected.Empty()) OnPinchDetected.Raise(static_cast<engine::PinchRecognizer&>(r).deltaScale);
  });
  engine::GestureRegistry::Current().AddRecognizer(pinch_recognizer);
}
