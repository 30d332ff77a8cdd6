/*
 * Builds a private working colour scheme at Awake and paints the graphics and shadows from it. The
 * colour setters change that scheme first, and RefreshColors carries it to the screen. The text,
 * icon, fill and outline setters bypass the scheme and act on the graphics directly.
 */
#include "ui/framework/UI_Element.h"

#include "engine/data/Reflector.h"
#include "engine/ui/Graphic.h"

namespace Tolvan::UI {

void UI_Element::Reflect(engine::Reflector& r) {
  r.Field("colorScheme", &UI_Element::colorScheme);
  r.Field("background", &UI_Element::background);
  r.Field("content", &UI_Element::content);
  r.Field("outline", &UI_Element::outline);
}

void UI_Element::Awake() {
  engine::Behaviour::Awake();
  // Must come before the scheme is built, because GenerateColorScheme reads the first shadow's
  // colour.
  FindReferences();
  // An assigned scheme is copied, so that recolouring this element leaves the asset untouched.
  // Without one, the colours the graphics already have become the scheme.
  colorSchemeToUse = colorScheme ? CopyColorScheme(*colorScheme) : GenerateColorScheme();
  RefreshColors();
}

void UI_Element::FindReferences() {
  shadows.clear();
  for (engine::Shadow* s : sceneObject()->GetComponentsInChildren<engine::Shadow>(false)) shadows.emplace_back(s);
}

// Copies the base fields only. A subclass with a richer scheme has to override this, or its extra
// colours are lost.
std::shared_ptr<UI_ElementColors> UI_Element::CopyColorScheme(const UI_ElementColors& scheme) {
  auto copy = std::make_shared<UI_ElementColors>();
  copy->baseColors = scheme.baseColors;
  copy->shadowColor = scheme.shadowColor;
  return copy;
}

std::shared_ptr<UI_ElementColors> UI_Element::GenerateColorScheme() {
  auto scheme = std::make_shared<UI_ElementColors>();
  scheme->baseColors.backgroundColor = ColorOf(background);
  scheme->baseColors.contentColor = ColorOf(content);
  scheme->baseColors.outlineColor = ColorOf(outline);
  // The first shadow speaks for all: RefreshColors then gives its colour to the other shadows as
  // well.
  if (!shadows.empty() && shadows.front()) scheme->shadowColor = shadows.front()->effectColor;
  return scheme;
}

void UI_Element::RefreshColors() {
  // There is no scheme until Awake has run, so an earlier refresh does nothing.
  if (!colorSchemeToUse) return;
  SetColor(background, colorSchemeToUse->baseColors.backgroundColor);
  SetColor(content, colorSchemeToUse->baseColors.contentColor);
  SetColor(outline, colorSchemeToUse->baseColors.outlineColor);
  for (auto& s : shadows)
    if (s) s->effectColor = colorSchemeToUse->shadowColor;
}

glm::vec4 UI_Element::ColorOf(const engine::Ref<engine::Graphic>& graphic) {
  return graphic ? graphic->color : glm::vec4(0.0f);
}

void UI_Element::SetColor(const engine::Ref<engine::Graphic>& graphic, glm::vec4 color) {
  if (!graphic) return;
  graphic->color = color;
  // The colour is written straight into the field, so the graphic is marked for rebuilding by
  // hand.
  graphic->SetVerticesDirty();
}

// With lerp set, only the scheme changes, and the graphic keeps its present colour until a later
// refresh. Passing (1, 0, 0, 1) over a base alpha of 0.5 stores (1, 0, 0, 0.5). A call before
// Awake is dropped.
void UI_Element::SetBackgroundColor(glm::vec4 color, bool lerp) {
  if (!colorSchemeToUse) return;
  auto& base = colorSchemeToUse->baseColors.backgroundColor;
  base = Opaque(color, base.a);
  if (!lerp) RefreshColors();
}

void UI_Element::SetContentColor(glm::vec4 color, bool lerp) {
  if (!colorSchemeToUse) return;
  auto& base = colorSchemeToUse->baseColors.contentColor;
  base = Opaque(color, base.a);
  if (!lerp) RefreshColors();
}

void UI_Element::SetContentText(const std::string& text) {
  // The content may be text or an image. The cast picks out the fitting kind, and a missing or
  // different graphic is left alone.
  if (auto* t = dynamic_cast<engine::Text*>(content.get())) t->SetText(text);
}

void UI_Element::SetContentIcon(engine::Object* sprite) {
  if (auto* image = dynamic_cast<engine::Image*>(content.get())) {
    image->sprite = sprite;
    image->SetVerticesDirty();
  }
}

void UI_Element::SetOutlineActive(bool active) {
  if (outline) outline->sceneObject()->SetActive(active);
}

float UI_Element::GetBackgroundFill() const {
  auto* image = dynamic_cast<engine::Image*>(background.get());
  // 0 also stands for a background that is missing or not an image, so callers cannot tell that
  // from an empty fill.
  return image ? image->fillAmount() : 0.0f;
}

namespace {
// Does nothing for a null graphic or one that is not an image.
void SetFill(engine::Graphic* graphic, float v) {
  if (auto* image = dynamic_cast<engine::Image*>(graphic)) image->SetFillAmount(v);
}
}  // namespace

void UI_Element::SetBackgroundFill(float v) { SetFill(background.get(), v); }
void UI_Element::SetContentFill(float v) { SetFill(content.get(), v); }
void UI_Element::SetOutlineFill(float v) { SetFill(outline.get(), v); }

ENGINE_REGISTER(UI_Element)

}  // namespace Tolvan::UI
