/*
 * Turns pointer presses and releases into events on level objects, by two routes. MouseRayCaster
 * casts through its layer mask and type filter and raises its event with the chosen object.
 * MouseEventsDetector and OnMouseOverBool instead compare their own object with the result of
 * ObjectUnderPointer, a path that applies no layer mask, type filter, UI check or input switch of
 * its own. The layer mask also decides whether MouseRayCaster is enabled, so its methods that
 * change the mask end in ApplyLayerMask.
 */
#include "input/MouseRayCaster.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/core/HDebug.h"
#include "framework/core/Layers.h"
#include "input/HUI.h"
#include "input/InputManager.h"
#include "input/PointerRay.h"

namespace Tolvan {

ENGINE_REGISTER(MouseRayCaster)
ENGINE_REGISTER(MouseEventsDetector)

namespace {
// The collider's object under the pointer nearest along the main camera's ray, if any.
engine::SceneObject* ObjectUnderPointer() {
  // Null stands for no main camera, no hit or a hit without a collider, so a caller's comparison
  // with its own object then fails.
  auto ray = PointerRay::FromPointer();
  if (!ray) return nullptr;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray->origin, ray->direction, hit)) return nullptr;
  return hit.collider ? hit.collider->sceneObject() : nullptr;
}
}  // namespace

void MouseRayCaster::Reflect(engine::Reflector& r) {
  r.Field("_layerMask", &MouseRayCaster::_layerMask);
  r.Field("_trace", &MouseRayCaster::_trace);
}

void MouseRayCaster::Awake() {
  _mainCamera = PointerRay::MainCamera();
  ApplyLayerMask();
}

// A zero mask selects no layer, so the component switches itself off. A nonzero mask switches it
// on, even if other code had disabled it.
void MouseRayCaster::ApplyLayerMask() {
  if (_trace) HDebug::LogWithClassFuncionHeader("Layer mask: " + std::to_string(_layerMask.value));
  SetEnabled(_layerMask.value != 0);
}

void MouseRayCaster::AddLayer(const std::string& layerName) {
  // Folds the layer number into 0 to 31 so that the shift is defined: 40 becomes 8 and -1 becomes
  // 31.
  const int layer = ((Layers::NameToLayer(layerName) % 32) + 32) % 32;
  _layerMask.value |= int(1u << layer);
  if (_trace) HDebug::LogWithClassFuncionHeader("Added layer " + layerName);
  ApplyLayerMask();
}

void MouseRayCaster::RemoveLayer(const std::string& layerName) {
  // Has to fold the number exactly as AddLayer does, or a different bit would be cleared.
  const int layer = ((Layers::NameToLayer(layerName) % 32) + 32) % 32;
  _layerMask.value &= ~int(1u << layer);
  if (_trace) HDebug::LogWithClassFuncionHeader("Removed layer " + layerName);
  ApplyLayerMask();
}

void MouseRayCaster::SetLayerMask(engine::LayerMask layerMask) {
  _layerMask = layerMask;
  if (_trace) HDebug::LogWithClassFuncionHeader("Set layer mask");
  ApplyLayerMask();
}

void MouseRayCaster::AddTypeFilter(const engine::TypeInfo& type) {
  // Types are compared by address. One added twice is stored once, so a single RemoveTypeFilter
  // undoes it.
  if (std::find(_typesFilter.begin(), _typesFilter.end(), &type) == _typesFilter.end()) _typesFilter.push_back(&type);
}

void MouseRayCaster::RemoveTypeFilter(const engine::TypeInfo& type) { std::erase(_typesFilter, &type); }

void MouseRayCaster::Update() {
  if (engine::Input::GetMouseButtonDown(0))
    Cast(onMouseDownEvent);
  else if (engine::Input::GetMouseButtonUp(0))
    Cast(onMouseUpEvent);
}

void MouseRayCaster::Cast(OnMouseEventDelegate& event) {
  const auto* input = InputMapping::InputManager::instance.get();
  if ((input && !input->IsInputEnabled()) || HUI::IsPointerOverUIObject()) return;
  // The camera found is kept and looked up again only while the reference is empty.
  if (!_mainCamera) _mainCamera = PointerRay::MainCamera();
  engine::Camera* camera = _mainCamera.get();
  if (!camera) return;
  const Ray ray = PointerRay::ScreenPointToRay(*camera, engine::Vector2(engine::Input::mousePosition()));
  auto all = engine::Physics::RaycastAll(ray.origin, ray.direction, _kRayMagnitude, _layerMask.value);
  // At most ten hits are kept, in the order RaycastAll gave them. Entries from _numHits on are
  // left over from earlier casts and must not be read.
  _numHits = int(std::min(all.size(), _hits.size()));
  std::copy_n(all.begin(), _numHits, _hits.begin());
  const engine::Vector3 from = camera->transform()->position();
  const engine::RaycastHit* chosen = nullptr;
  float best = 0.0f;
  for (int i = 0; i < _numHits; ++i) {
    const engine::RaycastHit& hit = _hits[size_t(i)];
    engine::Collider* collider = hit.collider.get();
    if (!collider) continue;
    engine::SceneObject* object = collider->sceneObject();
    // An empty filter lets every object through; otherwise having one of the listed components is
    // enough.
    const bool passes = _typesFilter.empty() || std::any_of(_typesFilter.begin(), _typesFilter.end(), [&](auto* t) {
                          return object->GetComponent(*t) != nullptr;
                        });
    if (!passes) continue;
    // Measured to the object's own position, not to the point hit: an object struck at 3 but
    // positioned 12 away loses to one positioned 6 away. On a tie the earlier hit stays.
    const float d = glm::distance(object->transform()->position(), from);
    if (!chosen || d < best) {
      chosen = &hit;
      best = d;
    }
  }
  if (!chosen) return;
  engine::SceneObject* object = chosen->collider->sceneObject();
  if (_trace) HDebug::LogWithClassFuncionHeader(object->name() + " hit");
  event.Raise(object);
}

void MouseEventsDetector::Reflect(engine::Reflector& r) { r.Field("_trace", &MouseEventsDetector::_trace); }

// The two tests are independent, so a press and a release seen in the same frame raise both
// events, the press first.
void MouseEventsDetector::Update() {
  if (engine::Input::GetMouseButtonDown(0) && ObjectUnderPointer() == sceneObject()) {
    pressed_ = true;
    if (_trace) HDebug::LogWithClassFuncionHeader("Mouse down on " + sceneObject()->name());
    onMouseDownEvent.Raise();
  }
  // The release goes to the object that took the press, wherever the pointer is then.
  if (engine::Input::GetMouseButtonUp(0) && pressed_) {
    pressed_ = false;
    if (_trace) HDebug::LogWithClassFuncionHeader("Mouse up on " + sceneObject()->name());
    onMouseUpEvent.Raise();
  }
}

}  // namespace Tolvan

ENGINE_REGISTER(OnMouseOverBool)

void OnMouseOverBool::Reflect(engine::Reflector& r) { r.Field("isMouseOver", &OnMouseOverBool::isMouseOver); }

void OnMouseOverBool::Update() { isMouseOver = Tolvan::ObjectUnderPointer() == sceneObject(); }
