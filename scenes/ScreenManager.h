#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// Watches the screen's size and tells when it changes.
class ScreenManager : public engine::Behaviour {
  ENGINE_TYPE(ScreenManager, engine::Behaviour)

  // Arguments: the new width and height in pixels.
  using OnScreenResolutionChangedDelegate = engine::Event<float, float>;

  // The screen over the reference size of 1024 x 768.
  glm::vec2 resolutionFactor() const { return _resolutionFactor; }

  OnScreenResolutionChangedDelegate onScreenResolutionChangedDelegate;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Measure();

  float _currWidth = 0.0f;
  float _currHeight = 0.0f;
  glm::vec2 _resolutionFactor{1.0f};
  const glm::vec2 _referenceScale{1024.0f, 768.0f};
};
