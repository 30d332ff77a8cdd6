#include "framework/core/FPSCounter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"

namespace Tolvan {

void FPSCounter::Reflect(engine::Reflector& r) {
  r.Field("startRect", &FPSCounter::startRect);
  r.Field("updateColor", &FPSCounter::updateColor);
  r.Field("allowDrag", &FPSCounter::allowDrag);
  r.Field("frequency", &FPSCounter::frequency);
  r.Field("nbDecimal", &FPSCounter::nbDecimal);
  r.Field("dontDestroyOnLoad", &FPSCounter::dontDestroyOnLoad);
  r.Field("destroyOnRelease", &FPSCounter::destroyOnRelease);
}

void FPSCounter::ClaimInstance() {
  if (destroyOnRelease) {
    _beingDestroyed = true;
    engine::Object::Destroy(sceneObject());
    return;
  }
  Singleton<FPSCounter>::ClaimInstance();
  if (_beingDestroyed) return;
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  startRect = {width * 0.01f, height * 0.03f, width * 0.08f, height * 0.03f};
  if (dontDestroyOnLoad) engine::SceneManager::DontDestroyOnLoad(sceneObject());
}

int FPSCounter::FontSize() { return static_cast<int>(std::lround(engine::Screen::height() * 0.025f)); }

void FPSCounter::OnEnable() {
  Singleton<FPSCounter>::OnEnable();
  StartRoutine(Reading());
}

void FPSCounter::Update() {
  Singleton<FPSCounter>::Update();
  const float frame = engine::Time::unscaledDeltaTime();
  if (frame > 0.0f) accum += 1.0f / frame;
  ++frames;
}

engine::Routine FPSCounter::Reading() {
  while (true) {
    const float fps = frames > 0 ? accum / static_cast<float>(frames) : 0.0f;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", std::clamp(nbDecimal, 0, 10), static_cast<double>(fps));
    sFPS = text;
    if (fps >= 30.0f)
      color = {0.0f, 1.0f, 0.0f, 1.0f};
    else if (fps > 10.0f)
      color = {1.0f, 0.0f, 0.0f, 1.0f};
    else
      color = {1.0f, 0.92f, 0.016f, 1.0f};
    accum = 0.0f;
    frames = 0;
    co_await engine::Wait::RealSeconds{frequency};
  }
}

ENGINE_REGISTER(FPSCounter)

}  // namespace Tolvan
