/*
 * Destroys the component itself, not its scene object, during Awake.
 */
#include "traps/devaids/ToggleSides.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(ToggleSides)

void ToggleSides::Awake() {
  engine::Behaviour::Awake();
  engine::Object::Destroy(this);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
