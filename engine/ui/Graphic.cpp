/*
 * Builds the meshes that UI graphics are drawn from and estimates text sizes for layout. A setter
 * that changes its value marks the vertices dirty, and the next mesh() call empties the cached
 * mesh and has the virtual OnPopulateMesh refill it. Colour and rectangle are baked in at that
 * moment, so a later change to either reaches the mesh only after SetVerticesDirty.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER(Graphic)
ENGINE_REGISTER(Text)
ENGINE_REGISTER(Image)
ENGINE_REGISTER(RawImage)
ENGINE_REGISTER(Shadow)

void UIMesh::AddQuad(const Rect& r, glm::vec4 color) {
  // Indices count on from the vertices already present, so one mesh can hold several quads: the
  // second starts at 4 and adds 4, 5, 6, 6, 7, 4.
  const int first = int(vertices.size());
  for (glm::vec2 p : {r.min(), glm::vec2(r.x, r.y + r.height), r.max(), glm::vec2(r.x + r.width, r.y)}) {
    vertices.emplace_back(p, 0.0f);
    colors.push_back(color);
  }
  for (int i : {0, 1, 2, 2, 3, 0}) indices.push_back(first + i);
}

void Graphic::Reflect(Reflector& r) {
  r.Field("color", &Graphic::color);
  r.Field("raycastTarget", &Graphic::raycastTarget);
  r.Field("material", &Graphic::material);
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }
Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

// The point is unused here: GraphicRaycaster has already tested the rectangle when it calls this.
bool Graphic::Raycast(glm::vec2) const { return CanvasGroup::AllowsRaycasts(sceneObject()); }

const UIMesh& Graphic::mesh() {
  if (verticesDirty_) {
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    // Cleared after the refill, so a dirty mark set inside OnPopulateMesh does not cause another
    // rebuild.
    verticesDirty_ = false;
  }
  return mesh_;
}

void Graphic::OnPopulateMesh(UIMesh& mesh) {
  if (auto* r = rectTransform()) mesh.AddQuad(r->rect(), color);
}

void Text::Reflect(Reflector& r) {
  Graphic::Reflect(r);
  r.Field("text", &Text::text_);
  r.Field("fontSize", &Text::fontSize);
  r.Field("alignment", &Text::alignment);
  r.Field("font", &Text::font);
  r.Field("lineSpacing", &Text::lineSpacing);
  r.Field("supportRichText", &Text::supportRichText);
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  SetVerticesDirty();
}

float Text::preferredWidth() const {
  size_t longest = 0, line = 0;
  for (char c : text_) {
    if (c == '\n') {
      longest = std::max(longest, line);
      line = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++line;
    }
  }
  return float(std::max(longest, line)) * float(fontSize) * 0.5f;
}

float Text::preferredHeight() const {
  if (text_.empty()) return 0.0f;
  // A trailing newline counts as one more line. Two lines at size 14 and spacing 1 give 2 * 14 *
  // 1.2 = 33.6.
  const auto lines = std::count(text_.begin(), text_.end(), '\n') + 1;
  return float(lines) * float(fontSize) * 1.2f * lineSpacing;
}

void Image::Reflect(Reflector& r) {
  Graphic::Reflect(r);
  r.Field("sprite", &Image::sprite);
  r.Field("type", &Image::type);
  r.Field("fillMethod", &Image::fillMethod);
  r.Field("fillAmount", &Image::fillAmount_);
  r.Field("fillOrigin", &Image::fillOrigin);
  r.Field("fillClockwise", &Image::fillClockwise);
  r.Field("preserveAspect", &Image::preserveAspect);
}

void Image::SetFillAmount(float amount) {
  const float clamped = std::clamp(amount, 0.0f, 1.0f);
  if (clamped == fillAmount_) return;
  fillAmount_ = clamped;
  SetVerticesDirty();
}

void Image::OnPopulateMesh(UIMesh& mesh) {
  auto* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  // Comes before the fill methods are told apart, so an empty radial fill adds no quad either.
  if (type == Type::Filled && fillAmount_ <= 0.0f) return;
  // A straight fill cuts the quad; a radial fill is drawn whole here (no pixels are drawn).
  if (type == Type::Filled && fillMethod == FillMethod::Horizontal) {
    const float w = r.width * fillAmount_;
    // Origin 1 keeps the far edge in place: a width of 100 filled to 0.25 moves x by 75 and leaves
    // a strip 25 wide.
    if (fillOrigin == 1) r.x += r.width - w;
    r.width = w;
  } else if (type == Type::Filled && fillMethod == FillMethod::Vertical) {
    const float h = r.height * fillAmount_;
    if (fillOrigin == 1) r.y += r.height - h;
    r.height = h;
  }
  mesh.AddQuad(r, color);
}

void RawImage::Reflect(Reflector& r) {
  Graphic::Reflect(r);
  r.Field("texture", &RawImage::texture);
  r.Field("uvRect", &RawImage::uvRect);
}

void Shadow::Reflect(Reflector& r) {
  r.Field("effectColor", &Shadow::effectColor);
  r.Field("effectDistance", &Shadow::effectDistance);
  r.Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
}

glm::vec4 Shadow::DrawnColor(glm::vec4 graphicColor) const {
  glm::vec4 c = effectColor;
  // An effect alpha of 0.5 on a graphic at 0.5 gives 0.25, so the shadow fades with its graphic.
  if (useGraphicAlpha) c.a *= graphicColor.a;
  return c;
}

}  // namespace engine
