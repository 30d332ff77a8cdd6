#pragma once
#include "engine/core/Component.h"

namespace engine {

// Projects a texture (a blob shadow, say) onto what lies below it while enabled.
class Projector : public Component {
 public:
  ENGINE_TYPE(Projector, Component)
};

}  // namespace engine
