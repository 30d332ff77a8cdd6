/*
 * Keeps a rounded number over a creature for a while and then destroys its own object. Init
 * supplies the creature, the number and the canvas; Start fades the label in and launches the
 * wait; Update projects the creature's position onto the canvas. The object's life ends with the
 * finished event of the fade-out, not with the wait itself.
 */
#include "ui/ExtraItemUI.h"

#include <cmath>
#include <string>

#include "creatures/Character.h"
#include "engine/data/Reflector.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/RectExtensions.h"
#include "ui/framework/FadeUI.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(ExtraItemUI)

ExtraItemUI::ExtraItemUI() = default;
ExtraItemUI::~ExtraItemUI() = default;

void ExtraItemUI::Reflect(engine::Reflector& r) {
  r.Field("parentTransform", &ExtraItemUI::parentTransform);
  r.Field("text", &ExtraItemUI::text);
  r.Field("duration", &ExtraItemUI::duration);
  r.Field("mainCamera", &ExtraItemUI::mainCamera);
  r.Field("rectTransform", &ExtraItemUI::rectTransform);
}

void ExtraItemUI::Awake() {
  engine::Behaviour::Awake();
  mainCamera = engine::Camera::main();
  rectTransform = GetComponent<engine::RectTransform>();
}

void ExtraItemUI::Init(Character* who, float value) {
  // The canvas is searched for among the parents, so the label must already hang under it when
  // Init is called. Without a canvas, Update leaves the label where it is.
  engine::Canvas* canvas = _parentCanvas.GetInParent(this);
  parentTransform = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
  character = who;
  // Halves round away from zero: 2.5 is shown as 3.
  if (engine::Text* label = text.get()) label->SetText(std::to_string(static_cast<long>(std::lround(value))));
}

void ExtraItemUI::Start() {
  engine::Behaviour::Start();
  if (FadeUI* fader = _fadeUI.Get(this)) fader->FadeIn(0.0f);
  StartRoutine(CoFadeOutLater());
}

engine::Routine ExtraItemUI::CoFadeOutLater() {
  co_await engine::Wait::Seconds{duration};
  FadeUI* fader = _fadeUI.Get(this);
  if (!fader) co_return;
  fader->FadeOut(0.0f);
  // Subscribing only after the wait means that a finish raised by the fade-in during it finds no
  // handler and cannot destroy the label early.
  fader->onFadeFinishedEvent.Add(this, &ExtraItemUI::OnFadeOutFinished);
}

void ExtraItemUI::OnFadeOutFinished(FadeUI* fadeUI) {
  if (fadeUI == _fadeUI.Get(this)) engine::Object::Destroy(sceneObject());
}

void ExtraItemUI::OnDestroy() {
  if (FadeUI* fader = _fadeUI.Get(this)) fader->onFadeFinishedEvent.Remove(this, &ExtraItemUI::OnFadeOutFinished);
  engine::Behaviour::OnDestroy();
}

void ExtraItemUI::Update() {
  // A label whose creature is gone stays where it was until it fades out.
  Character* who = character.get();
  engine::RectTransform* parent = parentTransform.get();
  engine::Camera* camera = mainCamera.get();
  engine::RectTransform* own = rectTransform.get();
  if (!who || !parent || !camera || !own) return;
  // The creature's indicator point is preferred; its own origin serves when it has none.
  engine::Transform* anchor = who->indicatorUI.get();
  if (!anchor) anchor = who->transform();
  own->SetAnchoredPosition(RectExtensions::WorldToCanvas(*parent, anchor->position(), *camera));
}

}  // namespace Tolvan::Blorins::BlorinsWorld
