#include "framework/core/FPSCounter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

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

void FPSCounter::LateUpdate() {
  Singleton<FPSCounter>::LateUpdate();
  if (!style) style = LabelStyle{FontSize(), glm::vec4(1.0f), engine::TextAnchor::MiddleCenter};
  if (!_window) BuildWindow();
  const glm::vec4 tint = DrawColor();
  _window->SetAnchoredPosition({startRect.x, -startRect.y});
  _window->SetSizeDelta({startRect.z, startRect.w});
  // The skin's window: the tint over a dark, half see-through panel.
  _background->color = glm::vec4(glm::vec3(tint) * 0.2f, 0.5f * tint.a);
  _background->SetVerticesDirty();
  _label->SetText(Label());
  _label->color = style->textColor * tint;
  _label->fontSize = style->fontSize;
  _label->alignment = style->alignment;
  _label->SetVerticesDirty();
}

void FPSCounter::BuildWindow() {
  // Its own overlay canvas, over every other one.
  engine::SceneObject* screen = engine::SceneObject::Create("FPSCanvas", transform());
  screen->AddComponent<engine::RectTransform>();
  auto* canvas = screen->AddComponent<engine::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = kSortingOrder;
  screen->AddComponent<engine::GraphicRaycaster>();
  canvas->FitScreen();

  engine::SceneObject* window = engine::SceneObject::Create("FPSWindow", screen->transform());
  _window = window->AddComponent<engine::RectTransform>();
  // Pinned to the screen's top left corner, as the rectangle is measured.
  _window->SetAnchorMin({0.0f, 1.0f});
  _window->SetAnchorMax({0.0f, 1.0f});
  _window->SetPivot({0.0f, 1.0f});
  _background = window->AddComponent<engine::Image>();
  _background->raycastTarget = allowDrag;
  window->AddComponent<FPSCounterWindow>()->counter = this;

  engine::SceneObject* text = engine::SceneObject::Create("FPSLabel", window->transform());
  auto* textRect = text->AddComponent<engine::RectTransform>();
  textRect->SetAnchorMin({0.0f, 0.0f});
  textRect->SetAnchorMax({1.0f, 1.0f});
  textRect->SetSizeDelta({0.0f, 0.0f});
  _label = text->AddComponent<engine::Text>();
  _label->raycastTarget = false;
}

void FPSCounter::Drag(glm::vec2 screenDelta) {
  if (!allowDrag) return;
  // The pointer's y grows upward, the rectangle's downward.
  startRect.x += screenDelta.x;
  startRect.y -= screenDelta.y;
}

void FPSCounterWindow::OnDrag(engine::PointerEventData& eventData) {
  if (FPSCounter* owner = counter.get()) owner->Drag(eventData.delta);
}

ENGINE_REGISTER(FPSCounter)
ENGINE_REGISTER(FPSCounterWindow)

}  // namespace Tolvan
