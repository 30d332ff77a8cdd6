#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;

// Finds the graphics of its canvas under a screen point. A nested canvas without a ray caster
// of its own is searched with its parent's.
class GraphicRaycaster : public Behaviour {
 public:
  ENGINE_TYPE(GraphicRaycaster, Behaviour)
  static void Reflect(Reflector& r);

  bool ignoreReversedGraphics = true;

  Canvas* canvas() const;
  // Appends the hits, each with its drawing depth (later drawn, higher) and its canvas's order.
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);
};

}  // namespace engine
