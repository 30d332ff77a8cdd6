#include "framework/core/TextureOffsetAnim.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/render/Renderer.h"

void TextureOffsetAnim::Reflect(engine::Reflector& r) {
  r.Field("velocityX", &TextureOffsetAnim::velocityX);
  r.Field("velocityY", &TextureOffsetAnim::velocityY);
}

void TextureOffsetAnim::Start() {
  engine::Behaviour::Start();
  if (auto* renderer = GetComponent<engine::Renderer>()) mat = renderer->material();
}

void TextureOffsetAnim::Update() {
  engine::Behaviour::Update();
  engine::Material* m = mat.get();
  if (!m) return;
  const float dt = engine::Time::deltaTime();
  const float k = std::clamp(dt * 10.0f, 0.0f, 1.0f);
  glm::vec2 o = m->mainTextureOffset();
  const glm::vec2 target = o + dt * glm::vec2(velocityX, velocityY);
  o += (target - o) * k;
  m->SetTextureOffset("_MainTex", o);
}

ENGINE_REGISTER(TextureOffsetAnim)
