#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace Tolvan::Blorins::BlorinsWorld {

class Virus;

// On the virus root: the kill volumes and hammer volumes the virus meets act on it.
class VirusTriggerDetector : public engine::Behaviour {
  ENGINE_TYPE(VirusTriggerDetector, engine::Behaviour)

 protected:
  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;

 private:
  engine::Ref<Virus> virus;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
