/*
 * Fits root canvases to the screen, settles which sorting order a nested canvas uses, and combines
 * the canvas groups above an object. A canvas is listed with the UI module while enabled.
 * FitScreen overwrites the scale, anchors, pivot, size and position of a root screen canvas, so
 * other values set there last only until its next call. The group queries share one upward walk,
 * ForGroups, which a visitor ends by returning false.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {

ENGINE_REGISTER(Canvas)
ENGINE_REGISTER(CanvasGroup)

void Canvas::Reflect(Reflector& r) {
  r.Field("renderMode", &Canvas::renderMode);
  r.Field("scaleFactor", &Canvas::scaleFactor);
  r.Field("worldCamera", &Canvas::worldCamera);
  r.Field("planeDistance", &Canvas::planeDistance);
  r.Field("overrideSorting", &Canvas::overrideSorting);
  r.Field("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::Awake() { FitScreen(); }

void Canvas::OnEnable() {
  UiModule::Current().Add(this);
  FitScreen();
}

void Canvas::OnDisable() { UiModule::Current().Remove(this); }

bool Canvas::isRootCanvas() const {
  // The search starts at the parent so that this canvas does not find itself.
  const SceneObject* parent = sceneObject()->parentObject();
  return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  // Does not stop at the first match: the last active canvas found on the way up is the outermost
  // one. With none above, the canvas is its own root.
  for (const SceneObject* o = sceneObject()->parentObject(); o; o = o->parentObject())
    if (auto* c = o->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
  return root;
}

int Canvas::effectiveSortingOrder() const {
  if (isRootCanvas() || overrideSorting) return sortingOrder;
  const SceneObject* parent = sceneObject()->parentObject();
  const Canvas* above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
  // Recurses until a root or an overriding canvas answers. Under a root of order 5, a nested
  // canvas with order 9 yields 5, or 9 if it overrides sorting.
  return above ? above->effectiveSortingOrder() : sortingOrder;
}

void Canvas::FitScreen() {
  if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  // A scale factor of 0 or below counts as 1, which keeps the division below valid.
  const float scale = scaleFactor > 0 ? scaleFactor : 1.0f;
  const glm::vec2 screen{float(Screen::width()), float(Screen::height())};
  Transform* t = transform();
  // This and the setters below run only when a value differs, so calling again on a fitted canvas
  // sets nothing.
  if (t->localScale() != glm::vec3(scale, scale, 1.0f)) t->SetLocalScale(glm::vec3(scale, scale, 1.0f));
  if (rect->anchorMin() != glm::vec2(0.0f)) rect->SetAnchorMin(glm::vec2(0.0f));
  if (rect->anchorMax() != glm::vec2(0.0f)) rect->SetAnchorMax(glm::vec2(0.0f));
  if (rect->pivot() != glm::vec2(0.5f)) rect->SetPivot(glm::vec2(0.5f));
  // On a 1280x720 screen with scale 2 the size is 640x360, which the local scale doubles to cover
  // the screen; the centre pivot then sits at (640, 360).
  if (rect->sizeDelta() != screen / scale) rect->SetSizeDelta(screen / scale);
  if (rect->anchoredPosition() != screen * 0.5f) rect->SetAnchoredPosition(screen * 0.5f);
}

void CanvasGroup::Reflect(Reflector& r) {
  r.Field("alpha", &CanvasGroup::alpha);
  r.Field("interactable", &CanvasGroup::interactable);
  r.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  r.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

namespace {
// Walks the groups from the object up, stopping after one that ignores its parents.
template <class F>
void ForGroups(const SceneObject* object, F&& visit) {
  for (const SceneObject* o = object; o; o = o->parentObject())
    for (auto* g : o->GetComponents<CanvasGroup>()) {
      // A disabled group is passed over entirely: it neither counts nor ends the walk through
      // ignoreParentGroups.
      if (!g->isActiveAndEnabled()) continue;
      if (!visit(*g) || g->ignoreParentGroups) return;
    }
}
}  // namespace

bool CanvasGroup::AllowsRaycasts(const SceneObject* object) {
  bool allowed = true;
  // The lambda assigns and returns the same value, so the first group that blocks ends the walk
  // and decides the result. With no groups the answer stays true.
  ForGroups(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
  return allowed;
}

bool CanvasGroup::AllowsInteraction(const SceneObject* object) {
  bool allowed = true;
  ForGroups(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
  return allowed;
}

float CanvasGroup::CombinedAlpha(const SceneObject* object) {
  float a = 1.0f;
  // Goes on past every group, even one with alpha 0, unless it ignores its parents: 0.5 inside 0.5
  // gives 0.25.
  ForGroups(object, [&](const CanvasGroup& g) {
    a *= g.alpha;
    return true;
  });
  return a;
}

}  // namespace engine
