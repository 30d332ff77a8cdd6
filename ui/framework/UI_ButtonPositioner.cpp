/*
 * Collects the eligible child buttons in sibling order, then gives them one shared anchor and
 * evenly spaced positions along the chosen axis. This runs once in Start, so children added,
 * resized or switched on later are not laid out.
 */
#include "ui/framework/UI_ButtonPositioner.h"

#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UI_Button.h"

namespace Tolvan::UI {

void UI_ButtonPositioner::Reflect(engine::Reflector& r) {
  r.Field("orientation", &UI_ButtonPositioner::orientation);
  r.Field("position", &UI_ButtonPositioner::position);
  r.Field("distance", &UI_ButtonPositioner::distance);
}

void UI_ButtonPositioner::Start() {
  engine::Behaviour::Start();
  uiButtons.clear();
  std::vector<engine::RectTransform*> rects;
  for (int i = 0; i < transform()->childCount(); ++i) {
    engine::SceneObject* child = transform()->GetChild(i)->sceneObject();
    auto* button = child->GetComponent<UI_Button>();
    auto* rect = child->GetComponent<engine::RectTransform>();
    if (!button || !rect || !child->activeSelf()) continue;
    uiButtons.emplace_back(button);
    rects.push_back(rect);
  }
  // The front and back rects are read below, which needs at least one entry.
  if (rects.empty()) return;
  const bool horizontal = orientation == Orientation::Horizontal;
  glm::vec2 anchor{0.5f, 0.5f};
  // For a column, Start is the top edge (anchor y = 1) and End the bottom (y = 0).
  if (position == Position::Start) anchor = horizontal ? glm::vec2(0.0f, 0.5f) : glm::vec2(0.5f, 1.0f);
  if (position == Position::End) anchor = horizontal ? glm::vec2(1.0f, 0.5f) : glm::vec2(0.5f, 0.0f);
  const float n = float(rects.size());
  const float d = distance;
  const glm::vec2 first = rects.front()->rect().size();
  const glm::vec2 last = rects.back()->rect().size();
  // p0 is the first button's offset from the anchor, and distance runs from centre to centre,
  // given centred pivots. Three buttons 100 apart, centred in a row, start at 100 * (1 - 3) / 2 =
  // -100 and land on -100, 0 and 100. With End and a last width of 80, p0 is -(200 + 40) = -240,
  // so the last centre is at -40 and its edge touches the anchor.
  float p0 = 0.0f;
  if (horizontal) {
    if (position == Position::Center) p0 = d * (1.0f - n) / 2.0f;
    if (position == Position::Start) p0 = first.x / 2.0f;
    if (position == Position::End) p0 = -((n - 1.0f) * d + last.x / 2.0f);
  } else {
    if (position == Position::Center) p0 = d * (n - 1.0f) / 2.0f;
    if (position == Position::Start) p0 = -first.y / 2.0f;
    if (position == Position::End) p0 = (n - 1.0f) * d + last.y / 2.0f;
  }
  for (size_t k = 0; k < rects.size(); ++k) {
    rects[k]->SetAnchorMin(anchor);
    rects[k]->SetAnchorMax(anchor);
    // Columns subtract the step because y grows upward, which keeps the first child on top.
    const float along = horizontal ? p0 + float(k) * d : p0 - float(k) * d;
    rects[k]->SetAnchoredPosition(horizontal ? glm::vec2(along, 0.0f) : glm::vec2(0.0f, along));
  }
}

ENGINE_REGISTER(UI_ButtonPositioner)

}  // namespace Tolvan::UI
