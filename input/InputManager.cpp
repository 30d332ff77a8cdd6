/*
 * Connects the input device to the scene's life cycle and turns axis values into one-frame
 * presses. Awake initializes the device and subscribes to scene loads, each of which rebuilds the
 * list of event systems that EnableInput switches. Update compares each axis with its stored
 * state, and IsAxisDown reads the outcome until the next Update.
 */
#include "input/InputManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/data/Reflector.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/HScene.h"

namespace Tolvan::InputMapping {

ENGINE_REGISTER(InputManager)

engine::Ref<InputManager> InputManager::instance;

void InputManager::Reflect(engine::Reflector& r) {
  r.Field("_inputMap", &InputManager::_inputMap);
  r.Field("_trace", &InputManager::_trace);
}

// The device exists from construction on, so queries made before Awake have an object to go to,
// though its map is not yet loaded.
InputManager::InputManager() : _inputController(std::make_unique<InputDevice>()) {}

InputManager::~InputManager() = default;

void InputManager::Awake() {
  instance = this;
  _inputController->Init(_inputMap.get());
  _enabled = true;
  engine::SceneManager::sceneLoaded().Add(this, &InputManager::OnSceneLoaded);
}

void InputManager::OnDestroy() {
  engine::SceneManager::sceneLoaded().Remove(this, &InputManager::OnSceneLoaded);
  // A later Awake may have put another manager here, and that one must stay.
  if (instance.get() == this) instance = nullptr;
  engine::Behaviour::OnDestroy();
}

void InputManager::OnSceneLoaded(engine::Scene*, engine::LoadSceneMode) {
  // Drops the previous scene's systems, so the list covers only what the latest load found.
  allEventSystemOnScene.clear();
  for (engine::EventSystem* system : HScene::GetAllComponentsOnScene<engine::EventSystem>())
    allEventSystemOnScene.emplace_back(system);
}

void InputManager::EnableInput(bool how) {
  // The flag only feeds IsInputEnabled; the queries of this class do not consult it.
  _enabled = how;
  for (auto& system : allEventSystemOnScene)
    if (system) system->SetEnabled(how);
  if (_trace) engine::Debug::Log(std::string("EnableInput: ") + (how ? "True" : "False"));
}

// Marks a press only when the direction changes: readings of 0, 1, 1, -1 give no, yes, no, yes. A
// direct flip of sign counts as a new press without passing through zero.
void InputManager::UpdateAxis(Axis axis) {
  const size_t i = size_t(axis);
  axisJustPressed[i] = false;
  const float v = GetAxis(axis);
  if (v == 0.0f) {
    axisState[i] = AxisState::Idle;
  } else if (v > 0.0f && axisState[i] != AxisState::Positive) {
    axisState[i] = AxisState::Positive;
    axisJustPressed[i] = true;
  } else if (v < 0.0f && axisState[i] != AxisState::Negative) {
    axisState[i] = AxisState::Negative;
    axisJustPressed[i] = true;
  }
}

void InputManager::Update() {
  UpdateAxis(Axis::Horizontal);
  UpdateAxis(Axis::Vertical);
  engine::TouchMovementTracker::Current().Step();
}

bool InputManager::IsAxisDown(Axis axis, AxisState state) {
  // The state arrays have two entries, so other axes must leave before they are indexed.
  if (axis != Axis::Horizontal && axis != Axis::Vertical) return false;
  const size_t i = size_t(axis);
  const bool result = axisJustPressed[i] && axisState[i] == state;
  // Idle has no button of its own and would be taken for Left or Down below.
  if (state == AxisState::Idle) return result;
  if (axis == Axis::Horizontal)
    return result || IsButtonDown(state == AxisState::Positive ? InputAction::Right : InputAction::Left);
  return result || IsButtonDown(state == AxisState::Positive ? InputAction::Up : InputAction::Down);
}

}  // namespace Tolvan::InputMapping
