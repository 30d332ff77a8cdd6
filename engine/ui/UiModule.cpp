#include "engine/ui/UiModule.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

UiModule& UiModule::Current() { return Engine::Current().OwnedModule<UiModule>(); }

void UiModule::Add(Canvas* canvas) { canvases_.emplace_back(canvas); }
void UiModule::Add(LayoutGroup* group) { groups_.emplace_back(group); }

void UiModule::Remove(Canvas* canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
}

void UiModule::Remove(LayoutGroup* group) {
  std::erase_if(groups_, [&](const Ref<LayoutGroup>& g) { return !g || g.get() == group; });
}

void UiModule::Refresh() {
  for (auto& c : std::vector<Ref<Canvas>>(canvases_))
    if (c) c->FitScreen();
  for (auto& g : std::vector<Ref<LayoutGroup>>(groups_))
    if (g && g->isActiveAndEnabled()) g->Rebuild();
}

namespace {

// Fills one screen-pixel triangle, its colour the mean of its corners', blended over what is there.
// A pixel centre on an edge belongs to one of the two triangles that share the edge (the top-left
// rule), so the two halves of a quad never blend twice along their diagonal.
void FillTriangle(std::array<glm::vec2, 3> p, glm::vec4 color, RenderTexture& target) {
  if (color.a <= 0.0f) return;
  float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
  if (std::fabs(area) < 1e-6f || !std::isfinite(area)) return;
  if (area < 0.0f) {
    std::swap(p[1], p[2]);
    area = -area;
  }
  auto clampTo = [](float v, int size) { return std::clamp(static_cast<int>(std::floor(v)), 0, size - 1); };
  const int x0 = clampTo(std::min({p[0].x, p[1].x, p[2].x}), target.width());
  const int x1 = clampTo(std::max({p[0].x, p[1].x, p[2].x}), target.width());
  const int y0 = clampTo(std::min({p[0].y, p[1].y, p[2].y}), target.height());
  const int y1 = clampTo(std::max({p[0].y, p[1].y, p[2].y}), target.height());
  bool topLeft[3];
  for (int i = 0; i < 3; ++i) {
    const glm::vec2& a0 = p[(i + 1) % 3];
    const glm::vec2& a1 = p[(i + 2) % 3];
    topLeft[i] = (a0.y == a1.y && a1.x < a0.x) || a1.y < a0.y;
  }
  const float a = std::min(color.a, 1.0f);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const glm::vec2 q(float(x) + 0.5f, float(y) + 0.5f);
      bool inside = true;
      for (int i = 0; i < 3 && inside; ++i) {
        const glm::vec2& a0 = p[(i + 1) % 3];
        const glm::vec2& a1 = p[(i + 2) % 3];
        const float e = (a1.x - a0.x) * (q.y - a0.y) - (q.x - a0.x) * (a1.y - a0.y);
        inside = e > 0.0f || (e == 0.0f && topLeft[i]);
      }
      if (!inside) continue;
      const glm::vec4 under = target.GetPixel(x, y);
      target.SetPixel(x, y, glm::vec4(glm::vec3(color) * a + glm::vec3(under) * (1.0f - a), 1.0f));
    }
}

// Every active graphic below an object, in hierarchy order: later ones are in front.
void CollectGraphics(SceneObject* object, std::vector<Graphic*>& out) {
  if (!object->activeInHierarchy()) return;
  for (Graphic* g : object->GetComponents<Graphic>())
    if (g->isActiveAndEnabled()) out.push_back(g);
  for (auto& child : object->children()) CollectGraphics(child.get(), out);
}

}  // namespace

template <class Pred>
std::vector<Canvas*> UiModule::RootCanvases(Pred pred) const {
  std::vector<Canvas*> found;
  for (const Ref<Canvas>& c : canvases_)
    if (c && c->isActiveAndEnabled() && c->isRootCanvas() && pred(*c)) found.push_back(c.get());
  std::stable_sort(found.begin(), found.end(),
                   [](Canvas* a, Canvas* b) { return a->effectiveSortingOrder() < b->effectiveSortingOrder(); });
  return found;
}

void UiModule::PaintForCamera(const Camera& camera, RenderTexture& target) {
  Paint(RootCanvases([&](const Canvas& c) {
          return c.renderMode == RenderMode::ScreenSpaceCamera && c.worldCamera.get() == &camera;
        }),
        target);
}

void UiModule::PaintOverlay(RenderTexture& screen) {
  Paint(RootCanvases([](const Canvas& c) {
          // A camera canvas without its camera lies over the screen.
          return c.renderMode == RenderMode::ScreenSpaceOverlay ||
                 (c.renderMode == RenderMode::ScreenSpaceCamera && !c.worldCamera);
        }),
        screen);
}

void UiModule::Paint(const std::vector<Canvas*>& canvases, RenderTexture& target) {
  if (canvases.empty()) return;
  Refresh();
  for (Canvas* canvas : canvases) {
    std::vector<Graphic*> graphics;
    CollectGraphics(canvas->sceneObject(), graphics);
    for (Graphic* g : graphics) {
      const float alpha = CanvasGroup::CombinedAlpha(g->sceneObject());
      const UIMesh& mesh = g->mesh();
      const Transform* t = g->transform();
      for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::array<glm::vec2, 3> corners;
        glm::vec4 color(0.0f);
        for (int k = 0; k < 3; ++k) {
          const int v = mesh.indices[i + size_t(k)];
          if (v < 0 || size_t(v) >= mesh.vertices.size()) continue;
          corners[size_t(k)] = glm::vec2(t->TransformPoint(mesh.vertices[size_t(v)]));
          if (size_t(v) < mesh.colors.size()) color += mesh.colors[size_t(v)] / 3.0f;
        }
        color.a *= alpha;
        FillTriangle(corners, color, target);
      }
    }
  }
}

}  // namespace engine
