#pragma once
#include "engine/core/Behaviour.h"

namespace Tolvan {

// Keeps everything under its object invisible while enabled: every frame it switches off each
// renderer on its object and all descendants, inactive ones included; when it is switched off
// it switches all of them on again, whether or not they were on before.
class DeactivateAllRenderers : public engine::Behaviour {
  ENGINE_TYPE(DeactivateAllRenderers, engine::Behaviour)

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void SetAll(bool enabled);
};

}  // namespace Tolvan
