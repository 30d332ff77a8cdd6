#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"

// Keeps a launched effect on its anchor: placed by the anchor's axes every frame, turned after all
// updates, and its renderers shown and hidden with the anchor's renderer.
class EffectTracker : public engine::Behaviour {
  ENGINE_TYPE(EffectTracker, engine::Behaviour)

 public:
  // Makes the instance a child of obj, keeping its world placement, at `_positionOffset`.
  void setTrackedObject(engine::SceneObject* obj);
  void SetHidden(bool how);

  bool _tracksPosition = false;
  bool _tracksRotationX = false;
  bool _tracksRotationY = false;
  bool _tracksRotationZ = false;
  bool _hideWithTrackedObject = false;
  engine::Vector3 _positionOffset{0.0f};
  engine::Quaternion _rotationOffset{1.0f, 0.0f, 0.0f, 0.0f};
  bool _worldRotationTracking = false;

  engine::Ref<engine::Transform> _trackedTrans;
  engine::Ref<engine::Renderer> _trackedRenderer;
  std::vector<engine::Ref<engine::Renderer>> _myRenderers;
  bool _hidden = false;

 protected:
  void Update() override;
  void LateUpdate() override;
};
