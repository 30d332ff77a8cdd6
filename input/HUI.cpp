/*
 * Casts a fresh pointer event at the current mouse position through the current event system on
 * each call, keeping nothing between calls.
 */
#include "input/HUI.h"

#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/ui/EventSystem.h"

namespace Tolvan {

std::vector<engine::RaycastResult> HUI::PointerOverUIObjectGetHits() {
  std::vector<engine::RaycastResult> hits;
  engine::EventSystem* system = engine::EventSystem::current();
  if (!system) return hits;
  engine::PointerEventData data(system);
  data.position = engine::Vector2(engine::Input::mousePosition());
  system->RaycastAll(data, hits);
  return hits;
}

}  // namespace Tolvan
