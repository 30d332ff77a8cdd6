#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Asset.h"
#include "genome/PropDef.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins {

// Every prop of the game. From a file of kind "PropsDictionary":
//   {"kind": "PropsDictionary", "propsDefs": ["asset:props/hat.json", ...]}
class PropsDictionary : public engine::Asset {
 public:
  ENGINE_TYPE(PropsDictionary, engine::Asset)
  static void Reflect(engine::Reflector& r);

  std::vector<engine::Ref<PropDef>> propsDefs;
};

}  // namespace Tolvan::Blorins
