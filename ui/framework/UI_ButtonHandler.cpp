/*
 * Turns the five pointer callbacks into argument-free events by sending them all through Notify,
 * which differs between them only in the kind it stores and the event it raises. Listeners pull
 * the details from the handler's getters instead of receiving them.
 */
#include "ui/framework/UI_ButtonHandler.h"

#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"

const char* ToString(PressedType type) {
  switch (type) {
    case PressedType::Press:
      return "Press";
    case PressedType::Release:
      return "Release";
    case PressedType::In:
      return "In";
    case PressedType::Out:
      return "Out";
    case PressedType::Click:
      return "Click";
  }
  // Reached only by a value outside the enum, such as one made by a cast.
  return "Out";
}

void UI_ButtonHandler::Reflect(engine::Reflector& r) { r.Field("showLogs", &UI_ButtonHandler::showLogs); }

void UI_ButtonHandler::Notify(PressedType type, const engine::PointerEventData& eventData, engine::Event<>& event) {
  pressedType = type;
  myEventData = engine::SharedPointerData(eventData);
  if (showLogs) engine::Debug::Log(ToString(type));
  // Raised last, so that a listener calling getPressed or getPointerEventData sees this
  // notification and not the one before.
  event.Raise();
}

void UI_ButtonHandler::OnPointerDown(engine::PointerEventData& e) { Notify(PressedType::Press, e, onPointerDownEvent); }
void UI_ButtonHandler::OnPointerUp(engine::PointerEventData& e) { Notify(PressedType::Release, e, onPointerUpEvent); }
void UI_ButtonHandler::OnPointerEnter(engine::PointerEventData& e) { Notify(PressedType::In, e, onPointerEnterEvent); }
void UI_ButtonHandler::OnPointerExit(engine::PointerEventData& e) { Notify(PressedType::Out, e, onPointerExitEvent); }
void UI_ButtonHandler::OnPointerClick(engine::PointerEventData& e) { Notify(PressedType::Click, e, onPointerClickEvent); }

ENGINE_REGISTER(UI_ButtonHandler)
