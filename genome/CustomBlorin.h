#pragma once
#include "engine/data/Asset.h"
#include "genome/BlorinSkin.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins {

// One hand-made look, from a file of kind "CustomBlorin":
//   {"kind": "CustomBlorin", "_skin": {"age": 2, "shape": 1, "family": 2, "subType": 5}}
class CustomBlorin : public engine::Asset {
 public:
  ENGINE_TYPE(CustomBlorin, engine::Asset)

  static void Reflect(engine::Reflector& r);

  BlorinSkin _skin;
};

}  // namespace Tolvan::Blorins
