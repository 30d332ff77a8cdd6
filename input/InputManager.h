/*
 * Declares the behaviour through which game code asks about buttons and axes. Plain queries go
 * straight to the device; only IsAxisDown combines them with state that Update keeps. The device
 * is held through its interface, so the queries depend on nothing specific to it.
 */
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "input/IInput.h"
#include "input/InputDevice.h"
#include "input/InputMap.h"

namespace engine {
class EventSystem;
class Scene;
// A scoped enum declared without its list has int as its underlying type, which is enough to use
// it in the signature below.
enum class LoadSceneMode;
}  // namespace engine

namespace Tolvan::InputMapping {

// The game's input service: the global input switch over the scene's UI event systems, and
// action and axis queries answered by the touch-and-tilt device.
class InputManager : public engine::Behaviour {
 public:
  ENGINE_TYPE(InputManager, engine::Behaviour)
  static void Reflect(engine::Reflector& r);

  InputManager();
  ~InputManager() override;

  // Holds the manager whose Awake ran last, and is null once that one is destroyed.
  static engine::Ref<InputManager> instance;

  // Handed to the device once, in Awake; assigning another map later does not reach it.
  engine::Ref<InputMap> _inputMap;
  bool _trace = false;
  static constexpr int _numJoystick = 8;

  void EnableInput(bool how);
  bool IsInputEnabled() const { return _enabled; }
  bool IsButtonDown(InputAction action) { return _inputController->IsButtonDown(action); }
  bool IsButtonDown(InputAction action, int joystickIdx) { return _inputController->IsButtonDown(action, joystickIdx); }
  bool IsButtonUp(InputAction action) { return _inputController->IsButtonUp(action); }
  bool IsButtonUp(InputAction action, int joystickIdx) { return _inputController->IsButtonUp(action, joystickIdx); }
  bool IsButtonPressed(InputAction action) { return _inputController->IsButtonPressed(action); }
  bool IsButtonPressed(InputAction action, int joystickIdx) {
    return _inputController->IsButtonPressed(action, joystickIdx);
  }
  float GetAxis(Axis axis) { return _inputController->GetAxis(axis); }
  float GetAxis(Axis axis, int joystickIdx) { return _inputController->GetAxis(axis, joystickIdx); }
  bool IsAxisDown(Axis axis, AxisState state);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode);
  void UpdateAxis(Axis axis);

  std::unique_ptr<IInput<InputDevice>> _inputController;
  bool _enabled = false;
  // Both arrays are indexed by the numeric value of Horizontal or Vertical.
  std::array<AxisState, 2> axisState{AxisState::Idle, AxisState::Idle};
  // True only from the Update that saw the axis enter a direction until the next one.
  std::array<bool, 2> axisJustPressed{false, false};
  // Filled on scene load, so it is empty until the first load after Awake; entries whose system
  // has gone are skipped.
  std::vector<engine::Ref<engine::EventSystem>> allEventSystemOnScene;
};

}  // namespace Tolvan::InputMapping
