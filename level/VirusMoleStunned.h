#pragma once
#include "level/VirusStunned.h"

namespace Tolvan::Blorins::BlorinsWorld {

// A stunned mole hides in its hole instead of standing stunned; nothing counts its stun down.
class VirusMoleStunned : public VirusStunned {
  ENGINE_TYPE(VirusMoleStunned, VirusStunned)

  void Init() override {}
  void gameFinished(bool) override {}
  void walk() override {}

 protected:
  void OnEnable() override;
  void OnDisable() override {}
  void Update() override {}
};

}  // namespace Tolvan::Blorins::BlorinsWorld
