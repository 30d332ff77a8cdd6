/*
 * Moves the image's UV rectangle a little every frame, which makes its texture appear to scroll.
 */
#include "ui/controls/TextureOffsetAnimUI.h"

#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/math/Math.h"

ENGINE_REGISTER(TextureOffsetAnimUI)

void TextureOffsetAnimUI::Reflect(engine::Reflector& r) {
  r.Field("velocityX", &TextureOffsetAnimUI::velocityX);
  r.Field("velocityY", &TextureOffsetAnimUI::velocityY);
}

void TextureOffsetAnimUI::Start() {
  engine::Behaviour::Start();
  image = GetComponent<engine::RawImage>();
}

void TextureOffsetAnimUI::Update() {
  engine::Behaviour::Update();
  if (!image) return;
  const float dt = engine::Time::deltaTime();
  engine::Rect& r = image->uvRect;
  // At dt = 0.02 and velocity 2 the target lies 0.04 ahead and the blend is 0.2, so x moves by
  // 0.008.
  r.x = engine::Lerp(r.x, r.x + dt * velocityX, dt * 10.0f);
  r.y = engine::Lerp(r.y, r.y + dt * velocityY, dt * 10.0f);
  // Asks for the vertices to be rebuilt with the new UVs.
  image->SetVerticesDirty();
}
