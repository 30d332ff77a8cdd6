#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Reflector;
}

// A row of one-character texts showing a right-aligned string: entry 0 is the rightmost.
class DigitsUI : public engine::Behaviour {
  ENGINE_TYPE(DigitsUI, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  virtual void SetDigits(std::string digitsString);

  std::vector<engine::Ref<engine::Text>> digits;
};
