#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class ElevatorPlatform;
class RailLink;

// Watches, every frame, which station of the rail the platform is near enough
// to snap to.
class RailLinkSnap : public engine::Behaviour {
  ENGINE_TYPE(RailLinkSnap, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  RailLink* snapingRailLink() const;

  engine::Ref<ElevatorPlatform> elevatorPlatform;
  float snapDistance = 1.0f;
  engine::Event<> onEnterSnapZoneEvent;
  engine::Event<> onExitSnapZoneEvent;
  engine::Event<> onStaySnapZoneEvent;

 protected:
  void Update() override;

 private:
  // A station within snapDistance, walking the rail from the start station; a
  // later one in reach replaces the choice when the choice is nearer than it.
  RailLink* ChooseStation() const;

  engine::Ref<RailLink> _snapingRailLink;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
