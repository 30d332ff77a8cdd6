#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class Reflector;
}

// Re-raises the toolkit's drag notifications of its rectangle as argument-free events.
class UI_DragHandler : public engine::Behaviour,
                       public engine::IBeginDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IDragHandler {
  ENGINE_TYPE(UI_DragHandler, engine::Behaviour)

 public:
  using OnPointerDelegate = engine::Event<>::Function;

  static void Reflect(engine::Reflector& r);

  bool isDragging() const { return _isDragging; }
  // The live data of the pointer of the last drag notification; null before the first.
  const engine::PointerEventData* getPointerEventData() const { return myEventData.get(); }

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;

  bool trace = false;
  engine::Event<> onBeginDragEvent;
  engine::Event<> onEndDragEvent;
  engine::Event<> onDragEvent;

 protected:
  // A drag cut short by switching the object off does not survive it.
  void OnEnable() override;

 private:
  void Notify(bool dragging, const char* line, const engine::PointerEventData& eventData, engine::Event<>& event);

  bool _isDragging = false;
  std::shared_ptr<const engine::PointerEventData> myEventData;
};
