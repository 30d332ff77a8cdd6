#pragma once
#include "creatures/DyingConfig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

class SplinePath;

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;
class Character;
class CharacterStates;
class VirusStates;

// The base of every behaviour state. A state lives on its own child object under the machine and
// is active while that object is active; it receives the creature's events and decides which
// transition, if any, follows. Every physics step it writes the creature's velocity from the trap
// under it and the path follower's proposal.
class CharacterState : public engine::Behaviour {
  ENGINE_TYPE(CharacterState, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  // Called once on every state by the machine's first frame, active or not.
  virtual void Init() {}
  // Hooks that states join to their animator state events.
  virtual void OnStateEnter() {}
  virtual void OnStateExit() {}

  virtual void idle() {}
  // The virus events reach the virus machine's transitions; any other machine ignores them.
  virtual void eat(BlorinInGame* blorin, bool bKill);
  virtual void startVirusEvent();
  virtual void angry();
  virtual void stunt(float freezeDuration);
  // Ends a running stun at its next frame.
  virtual void stopStunt();
  virtual void walk() {}
  virtual void ouch();
  virtual void dance();
  virtual void jump(const engine::Vector3& velocity, bool rotate);
  // Jumps so that the creature reaches pos after `time` seconds under gravity.
  virtual void jumpTo(const engine::Vector3& pos, float time, bool rotate);
  virtual void floorLost();
  virtual void floorRecovered();
  // Travel to pos, arriving with rotation rot, along spline (optional) for timeTeleport seconds.
  virtual void enterTeleport(const engine::Vector3& pos, const engine::Quaternion& rot, float timeTeleport,
                             SplinePath* spline);
  virtual void gameFinished(bool) {}
  virtual void die(const DyingConfig& dyingConfig);
  virtual void laugh(float timerLaugh);
  virtual void stopLaugh();
  virtual void alert(BlorinInGame* blorinDetected);
  virtual void enterPipe() {}
  virtual void exitPipe() {}

  // The velocity that reaches pos from `from` in `time` seconds under the vertical gravity g.
  static engine::Vector3 BallisticVelocity(const engine::Vector3& from, const engine::Vector3& pos, float time, float g);

  Character* character() const;
  // The machine as the virus machine; null for a player creature's.
  VirusStates* virusStates() const;
  bool IsActiveState() const { return isActiveAndEnabled(); }

  engine::Ref<CharacterStates> characterStates;

 protected:
  // The velocity composition: the trap's carry velocity plus the path follower's proposal.
  void FixedUpdate() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
