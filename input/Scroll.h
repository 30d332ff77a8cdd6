#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class AngleSwipeRecognizer;
class GestureRecognizer;
}  // namespace engine

// Whether the pointer is over this object's UI rectangle, looked at every frame.
class RectContains : public engine::Behaviour {
 public:
  ENGINE_TYPE(RectContains, engine::Behaviour)
  static void Reflect(engine::Reflector& r);

  bool bContains = false;
  // The screen point taken as a world point, as UI on a screen canvas is placed.
  bool AreCoordsWithinUiObject(engine::Vector2 coords, engine::SceneObject* gameObj) const;

 protected:
  void Update() override;
};

namespace Tolvan {

// A finger dragged over a screen area as a two-dimensional scroll velocity with inertia. The
// owning screen calls UpdateScroll every frame; `_scrolling` tells it that the press is a scroll,
// not a tap.
class Scroll : public engine::Behaviour {
 public:
  ENGINE_TYPE(Scroll, engine::Behaviour)
  static void Reflect(engine::Reflector& r);

  engine::Ref<RectContains> _rectContains;
  engine::Vector2 _acceleration{5.0f, 5.0f};
  engine::Vector2 _decelerationPressed{5.0f, 5.0f};
  engine::Vector2 _decelerationReleased{1.0f, 1.0f};
  float _minDistanceToBlockTap = 0.01f;
  bool _pressed = false;
  engine::Vector2 _scrollForce{0.0f};
  bool _scrolling = false;
  bool _lockOneAxis = false;
  engine::Event<> onCameraScrolledDelegate;
  bool applicationFocused = true;
  bool applicationPaused = false;

  void UpdateScroll();
  engine::Vector2 GetDeceleration() const { return _pressed ? _decelerationPressed : _decelerationReleased; }
  bool GetInputShouldScroll() const;

 protected:
  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnApplicationFocus(bool focused) override { applicationFocused = focused; }
  void OnApplicationPause(bool paused) override { applicationPaused = paused; }

 private:
  void OnSwipe(engine::GestureRecognizer& recognizer);

  bool _horizontal = false;
  bool _pressedBefore = false;
  float _widerRef = 1.0f, _narrowerRef = 1.0f;
  std::shared_ptr<engine::AngleSwipeRecognizer> swipeRecognizer_;
};

}  // namespace Tolvan
