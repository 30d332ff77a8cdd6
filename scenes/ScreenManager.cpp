#include "scenes/ScreenManager.h"

#include "engine/core/Application.h"

void ScreenManager::Awake() {
  engine::Behaviour::Awake();
  Measure();
}

void ScreenManager::Update() {
  engine::Behaviour::Update();
  if (float(engine::Screen::width()) != _currWidth || float(engine::Screen::height()) != _currHeight) Measure();
}

void ScreenManager::Measure() {
  _currWidth = float(engine::Screen::width());
  _currHeight = float(engine::Screen::height());
  _resolutionFactor = glm::vec2(_currWidth, _currHeight) / _referenceScale;
  onScreenResolutionChangedDelegate.Raise(_currWidth, _currHeight);
}

ENGINE_REGISTER(ScreenManager)
