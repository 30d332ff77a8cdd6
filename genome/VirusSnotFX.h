#pragma once
#include "engine/core/Event.h"
#include "genome/VirusFX.h"

namespace Tolvan::Blorins {

// The snot virus's presentation: the laugh, and a notification when it spits.
class VirusSnotFX : public VirusFX {
  ENGINE_TYPE(VirusSnotFX, VirusFX)

 public:
  using OnShootDelegate = engine::Event<>;

  // The clip event "Shoot" calls this.
  void Shoot() { onShootDelegate.Raise(); }

  OnShootDelegate onShootDelegate;

 protected:
  void Awake() override;
};

}  // namespace Tolvan::Blorins
