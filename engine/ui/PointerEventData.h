#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Behaviour.h"

namespace engine {

class EventSystem;
class GraphicRaycaster;

// One element found under a screen point.
struct RaycastResult {
  Ref<SceneObject> gameObject;
  GraphicRaycaster* module = nullptr;
  float distance = 0.0f;
  int index = 0;
  int depth = 0;
  int sortingOrder = 0;
  glm::vec3 worldPosition{0.0f};
  glm::vec2 screenPosition{0.0f};
  bool isValid() const { return gameObject.get() != nullptr; }
};

// What the event system knows of one pointer (a finger) and hands to the handlers.
// Shared by the event system, so that handlers may keep the live data of a pointer.
struct PointerEventData : std::enable_shared_from_this<PointerEventData> {
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  explicit PointerEventData(EventSystem* system = nullptr) : eventSystem(system) {}

  EventSystem* eventSystem;
  int pointerId = 0;
  InputButton button = InputButton::Left;
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};
  glm::vec2 pressPosition{0.0f};
  float clickTime = 0.0f;
  int clickCount = 0;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  bool dragging = false;
  bool used = false;
  Ref<SceneObject> pointerEnter;
  Ref<SceneObject> pointerPress;
  Ref<SceneObject> rawPointerPress;
  Ref<SceneObject> lastPress;
  Ref<SceneObject> pointerDrag;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Ref<SceneObject>> hovered;

  bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
  void Use() { used = true; }
};

// The event system's own data of a pointer, which goes on changing with the pointer; a copy when
// the data was made elsewhere.
inline std::shared_ptr<const PointerEventData> SharedPointerData(const PointerEventData& data) {
  if (auto live = data.weak_from_this().lock()) return live;
  return std::make_shared<PointerEventData>(data);
}

// The notifications a component can take, by interface.
struct IEventSystemHandler {
  virtual ~IEventSystemHandler() = default;
};
struct IPointerDownHandler : virtual IEventSystemHandler {
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
struct IPointerUpHandler : virtual IEventSystemHandler {
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
struct IPointerEnterHandler : virtual IEventSystemHandler {
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
struct IPointerExitHandler : virtual IEventSystemHandler {
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
struct IPointerClickHandler : virtual IEventSystemHandler {
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
struct IInitializePotentialDragHandler : virtual IEventSystemHandler {
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler {
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
struct IDragHandler : virtual IEventSystemHandler {
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
struct IEndDragHandler : virtual IEventSystemHandler {
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
struct ISelectHandler : virtual IEventSystemHandler {
  virtual void OnSelect(PointerEventData* eventData) = 0;
};
struct IDeselectHandler : virtual IEventSystemHandler {
  virtual void OnDeselect(PointerEventData* eventData) = 0;
};

// Sending a notification to the components of an object that take it.
namespace ExecuteEvents {

template <class H>
std::vector<H*> Handlers(const SceneObject* object) {
  std::vector<H*> out;
  if (!object || !object->activeInHierarchy()) return out;
  for (auto& c : object->components()) {
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (!b || !b->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c.get())) out.push_back(h);
  }
  return out;
}

template <class H>
bool CanHandle(const SceneObject* object) {
  return !Handlers<H>(object).empty();
}

// The object itself or its nearest parent that takes the notification.
template <class H>
SceneObject* GetEventHandler(SceneObject* object) {
  for (SceneObject* o = object; o; o = o->parentObject())
    if (CanHandle<H>(o)) return o;
  return nullptr;
}

// Calls every taker on the object; false when none took it.
template <class H, class F>
bool Execute(SceneObject* object, F&& call) {
  auto handlers = Handlers<H>(object);
  for (H* h : handlers) call(*h);
  return !handlers.empty();
}

// Sends to the nearest taker from the object up; that object, or null.
template <class H, class F>
SceneObject* ExecuteHierarchy(SceneObject* object, F&& call) {
  SceneObject* target = GetEventHandler<H>(object);
  if (target) Execute<H>(target, call);
  return target;
}

}  // namespace ExecuteEvents

}  // namespace engine
