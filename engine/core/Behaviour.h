#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
// The component lookup templates are defined with the scene object.
#include "engine/core/SceneObject.h"

namespace engine {

class Collider;
struct Collision;

// A component with frame callbacks and routines.
class Behaviour : public Component {
 public:
  ENGINE_TYPE(Behaviour, Component)
  ~Behaviour() override;

  // Runs the routine's first step now; the routine lives until it ends, is stopped, or its
  // owner is deactivated or destroyed. Returns an empty handle on an inactive object.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& routine);
  void StopAllRoutines();
  bool started() const { return started_; }

  // Physics messages, sent to every behaviour on the collider's object and on its body's object.
  virtual void OnTriggerEnter(Collider*) {}
  virtual void OnTriggerStay(Collider*) {}
  virtual void OnTriggerExit(Collider*) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

 protected:
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  // The platform's focus and pause changes (see Application::ReportFocus), told at the start of a
  // frame to every active and enabled behaviour in the order of the per-frame updates.
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  void EngineEnabled() override;
  void EngineDisabled() override;
  void EngineObjectDeactivated() override;
  void EngineDestroying() override;

 private:
  friend class Engine;
  friend class RoutineScheduler;
  bool started_ = false;
  int updateSlot_ = -1;  // place in the engine's update list while active and enabled
  bool startQueued_ = false;
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
