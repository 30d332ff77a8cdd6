#pragma once
#include "level/VirusStunned.h"

namespace Tolvan::Blorins::BlorinsWorld {

// A stunned snot virus neither aims nor shoots; when the stun animation ends it idles and aims again.
class VirusSnotStunned : public VirusStunned {
  ENGINE_TYPE(VirusSnotStunned, VirusStunned)

  void OnStateExit() override;
  void walk() override {}
  void idle() override;
  void eat(BlorinInGame*, bool) override {}

 protected:
  void OnEnable() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
