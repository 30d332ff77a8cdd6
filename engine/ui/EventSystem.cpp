/*
 * Turns touches into UI events: press, release, click, drag, enter, exit and selection. Enabled
 * systems sit in a shared list whose last entry is current, and Update lets only that one run
 * Process. For each touch, Process raycasts, handles press and release, then hover, then drag. One
 * PointerEventData per finger carries the state between frames, from the touch's start until it
 * lifts. Handlers receive that same object and may disable the system in the middle of a pass.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/input/InputState.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

ENGINE_REGISTER(EventSystem)

namespace {
// Enabled event systems, the most recently enabled last.
std::vector<Ref<EventSystem>>& Systems() {
  static std::vector<Ref<EventSystem>> systems;
  return systems;
}
constexpr float kMultiClickSeconds = 0.3f;
}  // namespace

void EventSystem::Reflect(Reflector& r) { r.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold); }

EventSystem* EventSystem::current() {
  auto& systems = Systems();
  // Drops references whose system is gone, so the last entry can be used. When the newest system
  // is disabled, the one enabled before it becomes current again.
  std::erase_if(systems, [](const Ref<EventSystem>& s) { return !s; });
  return systems.empty() ? nullptr : systems.back().get();
}

void EventSystem::OnEnable() {
  Behaviour::OnEnable();
  Systems().emplace_back(this);
}

void EventSystem::OnDisable() {
  std::erase_if(Systems(), [this](const Ref<EventSystem>& s) { return !s || s.get() == this; });
  // Fingers seen while switched off are never pressed; what was pressed stays without its
  // release.
  pointers_.clear();
  Behaviour::OnDisable();
}

void EventSystem::Update() {
  if (current() == this) Process();
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results.clear();
  // Objects kept across scene loads sit in a scene of their own, so that one is searched as well
  // as the active one.
  for (Scene* scene : {SceneManager::GetActiveScene(), SceneManager::dontDestroyOnLoadScene()}) {
    if (!scene) continue;
    for (GraphicRaycaster* caster : scene->FindComponents<GraphicRaycaster>(false))
      if (caster->isActiveAndEnabled()) caster->Raycast(eventData, results);
  }
  // Front to back: a higher sorting order wins whatever the depth, so order 1 with depth 0 comes
  // before order 0 with depth 9. The stable sort leaves full ties in the order the raycasters
  // reported them.
  std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
  });
  // Numbered after sorting, so index 0 is the hit that Process treats as under the finger.
  for (size_t i = 0; i < results.size(); ++i) results[i].index = int(i);
}

bool EventSystem::IsPointerOverGameObject() const {
  for (auto& [id, data] : pointers_)
    if (data->pointerEnter) return true;
  return false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second->pointerEnter;
}

void EventSystem::SetSelectedGameObject(SceneObject* selected, PointerEventData* eventData) {
  if (selected_.get() == selected) return;
  SceneObject* previous = selected_.get();
  // Stored before the handlers run, so a handler that selects the same object again returns at
  // once instead of recursing. The old object hears of its loss before the new one hears of its
  // selection.
  selected_ = selected;
  ExecuteEvents::Execute<IDeselectHandler>(previous, [&](IDeselectHandler& h) { h.OnDeselect(eventData); });
  ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(eventData); });
}

void EventSystem::Process() {
  // One pass a frame, whichever caller comes first.
  if (processedFrame_ == Time::frameCount()) return;
  processedFrame_ = Time::frameCount();
  const auto touches = InputState::Current().touches();
  for (const Touch& touch : touches) {
    auto it = pointers_.find(touch.fingerId);
    const bool pressed = touch.phase == TouchPhase::Began;
    if (it == pointers_.end()) {
      // A finger first seen in the middle of its touch is ignored until it begins anew, for
      // instance one that was down when OnDisable cleared the pointers.
      if (!pressed) continue;
      it = pointers_.emplace(touch.fingerId, std::make_shared<PointerEventData>(this)).first;
    }
    // A second owner for the length of this pass: a handler that disables the system clears
    // pointers_, which would otherwise destroy the data still in use here.
    const std::shared_ptr<PointerEventData> held = it->second;
    PointerEventData& data = *held;
    data.pointerId = touch.fingerId;
    // Must come before the position is updated, as it measures from the last one. A new press has
    // no earlier position, so it starts at zero.
    data.delta = pressed ? glm::vec2(0.0f) : touch.position - data.position;
    data.position = touch.position;
    data.used = false;
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (pressed) data.pressPosition = touch.position;
    // Runs before the hover and drag steps, so a press is set up before ProcessDrag looks for its
    // drag target.
    ProcessPress(data, pressed, released);
    // Switched off by a handler: its pointers are forgotten, and nothing more is sent.
    if (!isActiveAndEnabled()) return;
    if (!released) {
      HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.get());
      ProcessDrag(data);
    } else {
      // A finger that lifts leaves whatever it was over.
      HandleEnterExit(data, nullptr);
      // Erased last, since the release and exit handlers above still receive this data.
      pointers_.erase(touch.fingerId);
    }
  }
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released) {
  SceneObject* over = data.pointerCurrentRaycast.gameObject.get();
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = glm::vec2(0.0f);
    data.dragging = false;
    data.useDragThreshold = true;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Enter events go out before the pointer-down event, so an element is entered before it is
    // pressed.
    HandleEnterExit(data, over);
    SceneObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // When nothing takes the pointer-down event, the click handler becomes the pressed object, so
    // an element that handles only clicks can still be clicked.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    const float now = Time::unscaledTime();
    if (press && press == data.lastPress.get() && now - data.clickTime < kMultiClickSeconds)
      ++data.clickCount;
    else
      data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = press;
    data.rawPointerPress = over;
    // The drag target is fixed at the press, so a drag stays with that element when the finger
    // moves off it.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (data.pointerDrag)
      ExecuteEvents::Execute<IInitializePotentialDragHandler>(
          data.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    // Pressing elsewhere moves the selection; a press on nothing clears it.
    SetSelectedGameObject(press, &data);
  }
  if (released) {
    if (SceneObject* press = data.pointerPress.get())
      ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    SceneObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the finger to lift over the same click handler it pressed. Pressed on one
    // button and lifted over another, the first gets a pointer-up and neither gets a click.
    if (data.pointerPress && data.pointerPress.get() == clickTarget && data.eligibleForClick)
      ExecuteEvents::Execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.pointerDrag && data.dragging)
      ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // Reset only after the handlers have run, so pointer-up, click and end-drag can still read
    // what was pressed and dragged.
    data.eligibleForClick = false;
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.dragging = false;
    data.pointerDrag = nullptr;
  }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  SceneObject* drag = data.pointerDrag.get();
  if (!drag || (!data.IsPointerMoving() && !data.dragging)) return;
  if (!data.dragging) {
    const float threshold = float(pixelDragThreshold);
    const glm::vec2 moved = data.pressPosition - data.position;
    // Compares squares, which saves a square root. With a threshold of 10, a move of (6, 8) gives
    // 100 against 100, not below it, so the drag begins. The distance is taken from the press
    // position, so small moves add up.
    if (data.useDragThreshold && glm::dot(moved, moved) < threshold * threshold) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  // A finger held still during a drag sends no drag event, but the drag stays open until release.
  if (!data.IsPointerMoving()) return;
  // Once a drag starts on another element than the pressed one, the press ends without a click.
  if (data.pointerPress && data.pointerPress.get() != drag) {
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  // Also reached in the frame the drag begins, so begin-drag is followed at once by the first drag
  // event.
  ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::HandleEnterExit(PointerEventData& data, SceneObject* target) {
  SceneObject* entered = data.pointerEnter.get();
  if (entered == target) return;
  // The common ancestor stays entered; objects below it on the old path get exits and those on
  // the new path get enters, deepest first.
  auto path = [](SceneObject* o) {
    std::vector<SceneObject*> chain;
    for (; o; o = o->parentObject()) chain.push_back(o);
    return chain;
  };
  const auto oldPath = path(entered);
  const auto newPath = path(target);
  auto onPath = [](const std::vector<SceneObject*>& chain, SceneObject* o) {
    return std::find(chain.begin(), chain.end(), o) != chain.end();
  };
  // Moving from Panel/Button/Label to Panel/Icon, Label and then Button get exits, Icon gets an
  // enter and Panel gets neither. A null target has an empty path, so everything up to the root is
  // left.
  for (SceneObject* o : oldPath) {
    if (onPath(newPath, o)) break;
    ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    std::erase_if(data.hovered, [o](const Ref<SceneObject>& h) { return !h || h.get() == o; });
  }
  // Changed between the two loops, so exit handlers still see the old object in pointerEnter and
  // enter handlers see the new one.
  data.pointerEnter = target;
  for (SceneObject* o : newPath) {
    if (onPath(oldPath, o)) break;
    ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    data.hovered.emplace_back(o);
  }
}

}  // namespace engine
