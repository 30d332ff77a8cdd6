#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Asset.h"

namespace engine {
class Reflector;
}

namespace Tolvan {

// Effect definitions loaded together:
// {"kind": "EffectPack", "effectResources": [{"resource": "asset:effects/Ploof.json", "numPoolesObjects": 3}]}.
// A resource is a template whose root carries an Effect.
class EffectPack : public engine::Asset {
 public:
  ENGINE_TYPE(EffectPack, engine::Asset)

  struct Effect {
    static void Reflect(engine::Reflector& r);
    engine::Ref<engine::SceneObject> resource;
    // Copies made up front.
    int numPoolesObjects = 1;
  };

  static void Reflect(engine::Reflector& r);

  std::vector<Effect> effectResources;
};

}  // namespace Tolvan
