#pragma once
#include <vector>

#include "engine/ui/PointerEventData.h"

namespace Tolvan {

// UI helpers of the pointer.
class HUI {
 public:
  // Every UI element under the pointer, front-most first; none without an event system.
  static std::vector<engine::RaycastResult> PointerOverUIObjectGetHits();
  static bool IsPointerOverUIObject() { return !PointerOverUIObjectGetHits().empty(); }
};

}  // namespace Tolvan
