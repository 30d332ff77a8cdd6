/*
 * Each frame picks a station of the elevator's rail within reach of this object and turns the
 * result into enter, stay and exit events. The remembered station decides which event is due, so
 * the frame that enters a zone raises no stay event; those begin on the next frame.
 */
#include "traps/elevator/RailLinkSnap.h"

#include <set>

#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "traps/elevator/ElevatorPlatform.h"
#include "traps/elevator/RailLink.h"
#include "traps/elevator/TrapElevator.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(RailLinkSnap)

void RailLinkSnap::Reflect(engine::Reflector& r) {
  r.Field("elevatorPlatform", &RailLinkSnap::elevatorPlatform);
  r.Field("snapDistance", &RailLinkSnap::snapDistance);
}

RailLink* RailLinkSnap::snapingRailLink() const { return _snapingRailLink.get(); }

RailLink* RailLinkSnap::ChooseStation() const {
  TrapElevator* elevator = elevatorPlatform ? elevatorPlatform->trapElevator() : nullptr;
  if (!elevator) return nullptr;
  const engine::Vector3 here = transform()->position();
  RailLink* choice = nullptr;
  // A rail whose front links run in a circle is walked once.
  std::set<const RailLink*> seen;
  // The insert fails on a station already visited, so a ring A, B, C, A ends at the second A.
  for (RailLink* link = elevator->startRailLink.get(); link && seen.insert(link).second;
       link = link->_frontRailLink.get()) {
    const float distance = engine::Distance(here, link->transform()->position());
    if (distance > snapDistance) continue;
    if (!choice || engine::Distance(here, choice->transform()->position()) < distance) choice = link;
  }
  return choice;
}

void RailLinkSnap::Update() {
  RailLink* chosen = ChooseStation();
  // The remembered station is set before the enter event and cleared before the exit event, so
  // listeners already read the new state.
  if (!_snapingRailLink && chosen) {
    _snapingRailLink = chosen;
    onEnterSnapZoneEvent.Raise();
  } else if (_snapingRailLink && _snapingRailLink.get() == chosen) {
    onStaySnapZoneEvent.Raise();
  } else if (_snapingRailLink && !chosen) {
    _snapingRailLink = nullptr;
    onExitSnapZoneEvent.Raise();
  }
}

}  // namespace Tolvan::Blorins::BlorinsWorld
