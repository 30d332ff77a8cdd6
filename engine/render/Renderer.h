#pragma once
#include "engine/core/Component.h"

namespace engine {

// Something drawn for an object, and the base of the particular kinds of renderer. Nothing is drawn
// yet: a renderer is its on/off switch, the component's enabled flag ("enabled" in scene files).
class Renderer : public Component {
 public:
  ENGINE_TYPE(Renderer, Component)
};

}  // namespace engine
