#include "genome/Portrait.h"

#include <glm/common.hpp>

#include "engine/data/Reflector.h"

namespace Tolvan::Blorins {

ENGINE_REGISTER(Portrait)

void Portrait::Reflect(engine::Reflector& r) {
  r.Field("bodyColorImg", &Portrait::bodyColorImg);
  r.Field("faceImg", &Portrait::faceImg);
  r.Field("maskImg", &Portrait::maskImg);
  r.Field("outlineImg", &Portrait::outlineImg);
}

engine::Material* Portrait::OwnFaceMaterial() {
  engine::Image* face = faceImg.get();
  if (!face) return nullptr;
  const engine::Material* current = face->material.get();
  auto fresh = current ? std::make_unique<engine::Material>(*current) : std::make_unique<engine::Material>("Face");
  // The old copy goes only once the image holds the new one.
  face->material = fresh.get();
  _faceMaterial = std::move(fresh);
  return _faceMaterial.get();
}

namespace {

// Nearest texel at (u, v) in 0..1, v upward; a missing texture reads as opaque white.
glm::vec4 Sample(const engine::Object* texture, float u, float v) {
  const auto* t = dynamic_cast<const engine::Texture2D*>(texture);
  if (!t || t->width() < 1 || t->height() < 1) return glm::vec4(1.0f);
  const int x = glm::clamp(int(u * float(t->width())), 0, t->width() - 1);
  const int y = glm::clamp(int(v * float(t->height())), 0, t->height() - 1);
  return t->GetPixel(x, y);
}

glm::vec4 Over(glm::vec4 below, glm::vec3 color, float alpha) {
  return {glm::mix(glm::vec3(below), color, alpha), alpha + below.a * (1.0f - alpha)};
}

}  // namespace

std::unique_ptr<engine::Texture2D> Portrait::Draw(int size) const {
  if (size < 1) return nullptr;
  auto out = std::make_unique<engine::Texture2D>(size, size);
  const engine::Image* body = bodyColorImg.get();
  const engine::Image* face = faceImg.get();
  const engine::Material* look = face ? face->material.get() : nullptr;
  const engine::RawImage* mask = maskImg.get();
  const engine::RawImage* outline = outlineImg.get();
  auto color = [look](const char* name, glm::vec4 otherwise) {
    return look && look->HasProperty(name) ? look->GetColor(name) : otherwise;
  };
  const glm::vec4 faceColor = color("_FaceColor", glm::vec4(1.0f)) * color("_FaceTintColor", glm::vec4(1.0f));
  const glm::vec4 additive = color("_AdditiveColor", glm::vec4(0.0f));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float u = (float(x) + 0.5f) / float(size), v = (float(y) + 0.5f) / float(size);
      glm::vec4 pixel(0.0f);
      if (body) {
        const float cut = mask ? Sample(mask->texture.get(), u, v).a : 1.0f;
        pixel = Over(pixel, glm::vec3(body->color), cut * body->color.a);
      }
      if (look && look->HasProperty("_MainTex")) {
        const glm::vec4 texel = Sample(look->GetTexture("_MainTex"), u, v);
        const float inside = look->GetTexture("_MaskTex") ? Sample(look->GetTexture("_MaskTex"), u, v).a : 1.0f;
        const glm::vec3 tinted = glm::clamp(glm::vec3(texel * faceColor + additive), 0.0f, 1.0f);
        pixel = Over(pixel, tinted, texel.a * inside);
      }
      if (outline && outline->texture) {
        const glm::vec4 line = Sample(outline->texture.get(), u, v);
        pixel = Over(pixel, glm::vec3(line), line.a);
      }
      out->SetPixel(x, y, pixel);
    }
  out->Apply();
  return out;
}

}  // namespace Tolvan::Blorins
