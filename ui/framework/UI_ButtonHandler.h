#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class Reflector;
}

// The kind of the last pointer notification a handler received.
enum class PressedType { Press = 0, Release = 1, In = 2, Out = 3, Click = 4 };

const char* ToString(PressedType type);

// Re-raises the toolkit's pointer notifications of its rectangle as argument-free events; the
// framework's components take their pointer input only through it.
class UI_ButtonHandler : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler,
                         public engine::IPointerClickHandler {
  ENGINE_TYPE(UI_ButtonHandler, engine::Behaviour)

 public:
  using OnPointerDelegate = engine::Event<>::Function;

  static void Reflect(engine::Reflector& r);

  PressedType getPressed() const { return pressedType; }
  // The live data of the pointer of the last notification; null before the first.
  const engine::PointerEventData* getPointerEventData() const { return myEventData.get(); }
  bool isDragging() const { return _isDragging; }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

  bool showLogs = false;
  engine::Event<> onPointerDownEvent;
  engine::Event<> onPointerUpEvent;
  engine::Event<> onPointerEnterEvent;
  engine::Event<> onPointerExitEvent;
  engine::Event<> onPointerClickEvent;

 private:
  void Notify(PressedType type, const engine::PointerEventData& eventData, engine::Event<>& event);

  PressedType pressedType = PressedType::Out;
  std::shared_ptr<const engine::PointerEventData> myEventData;
  bool _isDragging = false;
};
