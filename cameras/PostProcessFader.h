#pragma once
#include "engine/core/Behaviour.h"

// Marks the object whose picture effects a fade works on.
class PostProcessFader : public engine::Behaviour {
  ENGINE_TYPE(PostProcessFader, engine::Behaviour)
};
