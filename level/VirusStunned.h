#pragma once
#include "creatures/Stunned.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

namespace Tolvan::Blorins::BlorinsWorld {

class Virus;

// A stunned virus: it cannot eat, nothing lands on it (it is a ghost), and it walks on only once
// its stun time has run out.
class VirusStunned : public Stunned {
  ENGINE_TYPE(VirusStunned, Stunned)

  // Finds the virus and its body; the stun animation's exit is joined on every activation.
  void Init() override;
  void gameFinished(bool win) override;
  void walk() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Virus* virus() const;

 private:
  engine::Ref<Virus> _virus;
  engine::Ref<engine::Rigidbody> rb;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
