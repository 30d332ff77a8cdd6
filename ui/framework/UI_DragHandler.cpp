/*
 * Sends the begin, drag and end callbacks through Notify, which updates the dragging flag and
 * pointer data before raising the matching event. A listener to onEndDragEvent therefore already
 * reads isDragging as false.
 */
#include "ui/framework/UI_DragHandler.h"

#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"

void UI_DragHandler::Reflect(engine::Reflector& r) { r.Field("trace", &UI_DragHandler::trace); }

void UI_DragHandler::OnEnable() {
  engine::Behaviour::OnEnable();
  _isDragging = false;
}

void UI_DragHandler::Notify(bool dragging, const char* line, const engine::PointerEventData& eventData,
                            engine::Event<>& event) {
  _isDragging = dragging;
  if (trace) engine::Debug::Log(line);
  myEventData = engine::SharedPointerData(eventData);
  event.Raise();
}

void UI_DragHandler::OnBeginDrag(engine::PointerEventData& e) { Notify(true, "Begin Drag!", e, onBeginDragEvent); }
void UI_DragHandler::OnEndDrag(engine::PointerEventData& e) { Notify(false, "End Drag!", e, onEndDragEvent); }
// Sets the flag again, so if drag notifications still arrive after OnEnable cleared it, isDragging
// turns true without a new begin.
void UI_DragHandler::OnDrag(engine::PointerEventData& e) { Notify(true, "Dragging!", e, onDragEvent); }

ENGINE_REGISTER(UI_DragHandler)
