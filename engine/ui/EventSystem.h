#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Turns the fingers on the screen into pointer notifications for the UI elements under them:
// down, up, enter, exit, click (released over the pressed element), and begin-drag, drag and
// end-drag once a finger has moved past the drag threshold. The current event system does this
// every frame while it is enabled; switched off, it sends nothing and forgets its pointers.
class EventSystem : public Behaviour {
 public:
  ENGINE_TYPE(EventSystem, Behaviour)
  static void Reflect(Reflector& r);

  // The most recently enabled event system still enabled; null when none is.
  static EventSystem* current();

  int pixelDragThreshold = 10;

  // Every UI element at the screen point, front-most first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  // Whether a finger is over a UI element.
  bool IsPointerOverGameObject() const;
  bool IsPointerOverGameObject(int pointerId) const;

  SceneObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(SceneObject* selected, PointerEventData* eventData = nullptr);

  // The frame's pointer work; the current event system runs it in its per-frame step.
  void Process();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ProcessPress(PointerEventData& data, bool pressed, bool released);
  void ProcessDrag(PointerEventData& data);
  void HandleEnterExit(PointerEventData& data, SceneObject* target);

  // Shared so that a handler that switches the system off mid-pass leaves the pass its data.
  std::map<int, std::shared_ptr<PointerEventData>> pointers_;
  Ref<SceneObject> selected_;
  long processedFrame_ = -1;
};

}  // namespace engine
