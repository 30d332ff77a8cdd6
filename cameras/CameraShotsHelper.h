#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class CameraShotsInfo;

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

// Holds the level's camera-shot asset for the authoring tools.
class CameraShotsHelper : public engine::Behaviour {
  ENGINE_TYPE(CameraShotsHelper, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  CameraShotsHelper();
  ~CameraShotsHelper() override;

  engine::Ref<CameraShotsInfo> cameraShotsInfo;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
