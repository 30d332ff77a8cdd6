#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

// Works out, from the colliders touching in each physics step, which pairs begin, go on and end
// touching. Colliders and bodies are known by instance id only, never by pointer, so nothing that
// has been destroyed can be read through it: its world forgets one here as it leaves, which also
// drops the events still to be dispatched to it.
class ContactTracker {
 public:
  enum class Phase : uint8_t { Enter, Stay, Exit };

  struct Point {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  // towards side a
    float separation = 0.0f;
  };
  // One side of a contact as the step found it; body 0 for none.
  struct Side {
    uint64_t collider = 0;
    uint64_t body = 0;
    Vector3 velocity{0.0f};
  };
  // A touching pair in one step; side a is the collider with the lower id. A side whose collider
  // or body has been forgotten reads 0.
  struct Touch {
    uint64_t a = 0, b = 0;
    uint64_t bodyA = 0, bodyB = 0;
    bool trigger = false;
    int first = 0, count = 0;        // its points in contacts(); none for an exit
    Vector3 relativeVelocity{0.0f};  // b's minus a's
    Vector3 impulse{0.0f};           // on a
  };
  struct Event {
    Phase phase;
    Touch touch;
  };

  // One contact point of the step being gathered, the normal towards side 0; points of one pair
  // come together or apart, in any order of sides.
  void Add(const Side& side0, const Side& side1, bool trigger, const Point& point, float appliedImpulse);
  // Ends the step: its pairs against the last step's, as events in pair order (ids of a, then b,
  // contacts before triggers).
  void EndStep();
  const std::vector<Event>& events() const { return events_; }
  const std::vector<Point>& contacts() const { return contacts_; }
  // Once the events have been dispatched.
  void ClearEvents();

  // A collider that leaves: its pairs end without an exit, its pending events are dropped.
  void ForgetCollider(uint64_t collider);
  // A body that leaves: its pairs and pending events go on without it.
  void ForgetBody(uint64_t body);

 private:
  std::vector<Touch> pairs_;    // touching after the last step, in pair order
  std::vector<Touch> touches_;  // being gathered
  std::vector<Point> gathered_;
  std::vector<Point> contacts_;  // of events_
  std::vector<Event> events_;
};

}  // namespace engine
