#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Camera;
struct TypeInfo;
}  // namespace engine

namespace Tolvan {

// A pointer press or release turned into the level object under the pointer: the hit of the
// layer mask nearest the camera among those that pass the type filter. Nothing is cast while
// input is switched off or the pointer is over a UI element.
class MouseRayCaster : public engine::Behaviour {
 public:
  ENGINE_TYPE(MouseRayCaster, engine::Behaviour)
  static void Reflect(engine::Reflector& r);

  using OnMouseEventDelegate = engine::Event<engine::SceneObject*>;

  static constexpr int _kMaxHits = 10;
  static constexpr float _kRayMagnitude = 50.0f;
  engine::LayerMask _layerMask;
  bool _trace = false;
  OnMouseEventDelegate onMouseDownEvent;
  OnMouseEventDelegate onMouseUpEvent;

  void AddLayer(const std::string& layerName);
  void RemoveLayer(const std::string& layerName);
  engine::LayerMask GetLayerMask() const { return _layerMask; }
  void SetLayerMask(engine::LayerMask layerMask);
  void AddTypeFilter(const engine::TypeInfo& type);
  void RemoveTypeFilter(const engine::TypeInfo& type);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ApplyLayerMask();
  void Cast(OnMouseEventDelegate& event);

  engine::Ref<engine::Camera> _mainCamera;
  std::vector<const engine::TypeInfo*> _typesFilter;
  std::array<engine::RaycastHit, _kMaxHits> _hits;
  int _numHits = 0;
};

// Re-raises pointer presses and releases on its own object's collider.
class MouseEventsDetector : public engine::Behaviour {
 public:
  ENGINE_TYPE(MouseEventsDetector, engine::Behaviour)
  static void Reflect(engine::Reflector& r);

  using OnMouseEventDelegate = engine::Event<>;
  bool _trace = false;
  OnMouseEventDelegate onMouseDownEvent;
  OnMouseEventDelegate onMouseUpEvent;

 protected:
  void Update() override;

 private:
  bool pressed_ = false;
};

}  // namespace Tolvan

// Whether the pointer is over its object's collider, every frame.
class OnMouseOverBool : public engine::Behaviour {
 public:
  ENGINE_TYPE(OnMouseOverBool, engine::Behaviour)
  static void Reflect(engine::Reflector& r);
  bool isMouseOver = false;

 protected:
  void Update() override;
};
