/*
 * Shifts the texture rectangle of a raw image a little on every update.
 */
#include "ui/framework/UI_RawImagePanner.h"

#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/ui/Graphic.h"

void UI_RawImagePanner::Reflect(engine::Reflector& r) {
  r.Field("panSpeed", &UI_RawImagePanner::panSpeed);
  r.Field("rawImage", &UI_RawImagePanner::rawImage);
}

void UI_RawImagePanner::Awake() {
  engine::Behaviour::Awake();
  if (!rawImage) rawImage = GetComponent<engine::RawImage>();
}

void UI_RawImagePanner::Update() {
  engine::Behaviour::Update();
  // A speed of zero on both axes skips the mesh rebuild too.
  if (!rawImage || (panSpeed.x == 0.0f && panSpeed.y == 0.0f)) return;
  const float dt = engine::Time::deltaTime();
  // With a speed of 0.5 and a frame of 0.02 seconds, the offset grows by 0.01; the rectangle's
  // size is untouched.
  rawImage->uvRect.x += panSpeed.x * dt;
  rawImage->uvRect.y += panSpeed.y * dt;
  rawImage->SetVerticesDirty();
}

ENGINE_REGISTER(UI_RawImagePanner)
