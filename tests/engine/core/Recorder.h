/*
 * Turns the lifecycle callbacks of a behaviour into lines of text, so that a test can compare a
 * whole order of steps with a list. An override first logs its step and then runs the hook for it,
 * if there is one, so a hook finds its own step already in the log. AddRecorder sets the log and
 * label before it attaches the recorder.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Core.h"

// A behaviour that writes every lifecycle step it receives into a shared log.
class Recorder : public engine::Behaviour {
 public:
  ENGINE_TYPE(Recorder, engine::Behaviour)
  std::vector<std::string>* log = nullptr;
  std::string label;
  std::function<void(Recorder&)> onAwake, onEnable, onDisable, onStart, onUpdate, onDestroy, onFocus;

  void Put(const std::string& step) {
    // Without a log the step is dropped, but the hooks still run.
    if (log) log->push_back(label + "." + step);
  }

 protected:
  void Awake() override {
    Put("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override {
    Put("OnEnable");
    if (onEnable) onEnable(*this);
  }
  void OnDisable() override {
    Put("OnDisable");
    if (onDisable) onDisable(*this);
  }
  void Start() override {
    Put("Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    Put("Update");
    if (onUpdate) onUpdate(*this);
  }
  void FixedUpdate() override { Put("FixedUpdate"); }
  void LateUpdate() override { Put("LateUpdate"); }
  void OnApplicationFocus(bool hasFocus) override {
    Put(hasFocus ? "Focus" : "FocusLost");
    if (onFocus) onFocus(*this);
  }
  void OnApplicationPause(bool paused) override { Put(paused ? "Pause" : "Resume"); }
  void OnDestroy() override {
    Put("OnDestroy");
    if (onDestroy) onDestroy(*this);
  }
};

// Adds a recorder whose log and label are set before its creation step can run.
inline Recorder* AddRecorder(engine::SceneObject* o, std::vector<std::string>& log, std::string label) {
  auto r = std::make_unique<Recorder>();
  // The vector is borrowed: it must outlive the recorder.
  r->log = &log;
  r->label = std::move(label);
  return static_cast<Recorder*>(o->Attach(std::move(r)));
}
