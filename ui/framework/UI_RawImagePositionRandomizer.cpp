/*
 * Gives a raw image a random texture offset once, when the component starts.
 */
#include "ui/framework/UI_RawImagePositionRandomizer.h"

#include "engine/core/Random.h"
#include "engine/data/Reflector.h"
#include "engine/ui/Graphic.h"

void UI_RawImagePositionRandomizer::Reflect(engine::Reflector& r) {
  r.Field("range", &UI_RawImagePositionRandomizer::range);
}

void UI_RawImagePositionRandomizer::Awake() {
  engine::Behaviour::Awake();
  rawImage = GetComponent<engine::RawImage>();
}

void UI_RawImagePositionRandomizer::Start() {
  engine::Behaviour::Start();
  if (!rawImage) return;
  // The range holds a lower and an upper bound, not one value per axis: by default both offsets
  // lie between -5 and 5, drawn separately.
  const float a = engine::Random::Range(range.x, range.y);
  const float b = engine::Random::Range(range.x, range.y);
  // Replaces the whole rectangle, so a size set on the image before is lost.
  rawImage->uvRect = engine::Rect{a, b, 1.0f, 1.0f};
  rawImage->SetVerticesDirty();
}

ENGINE_REGISTER(UI_RawImagePositionRandomizer)
