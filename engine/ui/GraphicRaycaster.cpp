/*
 * Walks the object tree under a canvas and reports the graphics that contain a screen point.
 * Parents are visited before their children, so hits are appended with rising depth, back to
 * front, and are not sorted here. World-space canvases give no hits.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/data/Reflector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER(GraphicRaycaster)

void GraphicRaycaster::Reflect(Reflector& r) { r.Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics); }

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Canvas* own = canvas();
  if (!own || !own->isActiveAndEnabled() || own->renderMode == RenderMode::WorldSpace) return;
  int depth = 0;
  auto visit = [&](auto&& self, SceneObject* o) -> void {
    if (!o->activeInHierarchy()) return;
    if (o != own->sceneObject()) {
      auto* nested = o->GetComponent<Canvas>();
      // A nested canvas with its own ray caster reports its own graphics; going on here would
      // report them twice.
      if (nested && nested->isActiveAndEnabled() && nested->GetComponent<GraphicRaycaster>()) return;
    }
    for (auto* g : o->GetComponents<Graphic>()) {
      // Counted before the filters, so a graphic that is skipped still uses up a depth number.
      ++depth;
      if (!g->isActiveAndEnabled() || !g->raycastTarget) continue;
      auto* rect = g->rectTransform();
      if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(*rect, eventData.position, nullptr)) continue;
      // A half turn about the y axis takes the forward vector (0, 0, 1) to (0, 0, -1), which
      // counts as reversed.
      if (ignoreReversedGraphics && (rect->transform()->rotation() * glm::vec3(0, 0, 1)).z < 0.0f) continue;
      if (!g->Raycast(eventData.position)) continue;
      RaycastResult hit;
      hit.gameObject = o;
      hit.module = this;
      hit.depth = depth;
      hit.sortingOrder = g->canvas() ? g->canvas()->effectiveSortingOrder() : own->sortingOrder;
      hit.screenPosition = eventData.position;
      RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, eventData.position, nullptr, hit.worldPosition);
      results.push_back(hit);
    }
    for (auto& child : o->children()) self(self, child.get());
  };
  visit(visit, own->sceneObject());
}

}  // namespace engine
