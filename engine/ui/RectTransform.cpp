/*
 * Works out UI rectangles from the parent's size, the anchors, pivot and size delta, and keeps
 * each transform's local x and y in step with them. Sizes are computed on demand up the parent
 * chain, while places are reconciled by Refresh, which compares the transform with the place it
 * last wrote. The setters therefore refresh before they alter a field and again after it.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER(RectTransform)

void RectTransform::Reflect(Reflector& r) {
  r.Field("anchorMin", &RectTransform::anchorMin_);
  r.Field("anchorMax", &RectTransform::anchorMax_);
  r.Field("pivot", &RectTransform::pivot_);
  r.Field("sizeDelta", &RectTransform::sizeDelta_);
  r.Field("anchoredPosition", &RectTransform::anchored_);
}

// Clearing placed_ makes the stored anchored position win: the transform's present x and y are
// overwritten, not taken over as a move.
void RectTransform::Awake() {
  placed_ = false;
  Refresh();
}

// Asks only the direct parent, so an object without a RectTransform in between ends the chain.
RectTransform* RectTransform::parentRect() const {
  Transform* parent = transform()->parent();
  return parent ? parent->sceneObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
  const RectTransform* parent = parentRect();
  const glm::vec2 parentSize = parent ? parent->rect().size() : glm::vec2(0.0f);
  // In a parent 800 wide, anchors 0 to 1 with a delta of -20 give 780. With no parent rectangle
  // the size is the delta itself.
  const glm::vec2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
  const RectTransform* parent = parentRect();
  if (!parent) return glm::vec2(0.0f);
  const Rect p = parent->rect();
  // With a centred parent 800 wide, anchors 0 to 0.5 and pivot 0.5 this gives -400 + 800 * 0.25 =
  // -200.
  return p.position() + p.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::Refresh() const {
  if (const RectTransform* parent = parentRect()) parent->Refresh();
  Transform* t = transform();
  const glm::vec3 local = t->localPosition();
  const glm::vec2 reference = AnchorReference();
  // This must come before `want` is computed, or a move of the transform would be undone. With
  // reference -200, a transform moved to 50 yields 250. If only the reference changed, local still
  // equals written_ and the anchored position stays.
  if (placed_ && glm::vec2(local) != written_) anchored_ = glm::vec2(local) - reference;
  const glm::vec2 want = reference + anchored_;
  if (glm::vec2(local) != want) t->SetLocalPosition(glm::vec3(want, local.z));
  written_ = want;
  placed_ = true;
}

glm::vec2 RectTransform::anchoredPosition() const {
  Refresh();
  return anchored_;
}

// Descendants are listed parents first and refreshed before the change, so that moves made on
// their transforms are measured against the old reference points. Afterwards placed_ is cleared on
// them, and their anchored positions decide the new places.
template <class F>
void RectTransform::Change(F&& change) {
  std::vector<const RectTransform*> below;
  auto collect = [&](auto&& self, const SceneObject* o) -> void {
    for (auto& child : o->children())
      if (auto* r = child->GetComponent<RectTransform>()) {
        below.push_back(r);
        self(self, child.get());
      }
  };
  Refresh();
  collect(collect, sceneObject());
  for (const RectTransform* r : below) r->Refresh();
  change();
  for (const RectTransform* r : below) r->placed_ = false;
  Refresh();
  for (const RectTransform* r : below) r->Refresh();
}

void RectTransform::SetAnchorMin(glm::vec2 v) { Change([&] { anchorMin_ = v; }); }
void RectTransform::SetAnchorMax(glm::vec2 v) { Change([&] { anchorMax_ = v; }); }
void RectTransform::SetPivot(glm::vec2 v) { Change([&] { pivot_ = v; }); }
void RectTransform::SetSizeDelta(glm::vec2 v) { Change([&] { sizeDelta_ = v; }); }
void RectTransform::SetAnchoredPosition(glm::vec2 v) {
  Refresh();
  anchored_ = v;
  placed_ = false;
  Refresh();
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {glm::vec3(r.x, r.y, 0), glm::vec3(r.x, r.y + r.height, 0), glm::vec3(r.x + r.width, r.y + r.height, 0),
          glm::vec3(r.x + r.width, r.y, 0)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  Refresh();
  auto corners = GetLocalCorners();
  for (auto& c : corners) c = transform()->TransformPoint(c);
  return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int a = int(axis);
  const RectTransform* parent = parentRect();
  const float parentSize = parent ? parent->rect().size()[a] : 0.0f;
  glm::vec2 delta = sizeDelta_;
  // Solves the size formula of rect() for the delta: 300 wanted in a parent 800 wide with anchors
  // 0 to 0.5 gives 300 - 400 = -100.
  delta[a] = size - parentSize * (anchorMax_[a] - anchorMin_[a]);
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int a = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  const float anchor = end ? 1.0f : 0.0f;
  glm::vec2 position = anchoredPosition();
  Change([&] {
    anchorMin_[a] = anchorMax_[a] = anchor;
    sizeDelta_[a] = size;
  });
  // The inset runs inward from the edge, so it counts negative from the top or right. Inset 10,
  // size 50 and pivot 0.5 give -35 there and 35 at the left or bottom.
  position[a] = end ? -inset - size * (1.0f - pivot_[a]) : inset + size * pivot_[a];
  SetAnchoredPosition(position);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              const Camera*, glm::vec3& worldPoint) {
  rect.Refresh();
  const Transform* t = rect.transform();
  const glm::vec3 normal = t->rotation() * glm::vec3(0, 0, 1);
  const glm::vec3 direction(0, 0, 1);
  const float facing = glm::dot(direction, normal);
  // A rectangle seen edge-on has no single point under the screen point; worldPoint is then left
  // unset.
  if (std::fabs(facing) < 1e-6f) return false;
  const glm::vec3 origin(screenPoint, 0.0f);
  const float along = glm::dot(t->position() - origin, normal) / facing;
  worldPoint = origin + direction * along;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              const Camera* camera, glm::vec2& localPoint) {
  glm::vec3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  localPoint = glm::vec2(rect.transform()->InverseTransformPoint(world));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                                        const Camera* camera) {
  glm::vec2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

}  // namespace engine
