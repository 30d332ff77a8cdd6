#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <tuple>

namespace engine {

namespace {
auto Key(const ContactTracker::Touch& t) { return std::tuple(t.a, t.b, t.trigger); }
}  // namespace

void ContactTracker::Add(const Side& side0, const Side& side1, bool trigger, const Point& point, float appliedImpulse) {
  bool swap = side1.collider < side0.collider;
  const Side& a = swap ? side1 : side0;
  const Side& b = swap ? side0 : side1;
  if (touches_.empty() || touches_.back().a != a.collider || touches_.back().b != b.collider ||
      touches_.back().trigger != trigger) {
    Touch t;
    t.a = a.collider;
    t.b = b.collider;
    t.bodyA = a.body;
    t.bodyB = b.body;
    t.trigger = trigger;
    t.first = int(gathered_.size());
    t.relativeVelocity = b.velocity - a.velocity;
    touches_.push_back(t);
  }
  Touch& t = touches_.back();
  Point p = point;
  if (swap) p.normal = -p.normal;
  gathered_.push_back(p);
  t.impulse += p.normal * appliedImpulse;
  ++t.count;
}

void ContactTracker::EndStep() {
  events_.clear();
  contacts_.clear();
  std::stable_sort(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) { return Key(x) < Key(y); });
  // One entry per pair, its points in order.
  size_t w = 0;
  for (size_t r = 0; r < touches_.size(); ++r) {
    Touch t = touches_[r];
    auto from = gathered_.begin() + t.first;
    if (w > 0 && Key(touches_[w - 1]) == Key(t)) {
      Touch& into = touches_[w - 1];
      contacts_.insert(contacts_.end(), from, from + t.count);
      into.count += t.count;
      into.impulse += t.impulse;
      continue;
    }
    int first = int(contacts_.size());
    contacts_.insert(contacts_.end(), from, from + t.count);
    t.first = first;
    touches_[w++] = t;
  }
  touches_.resize(w);

  size_t i = 0, j = 0;
  while (i < pairs_.size() || j < touches_.size()) {
    if (j == touches_.size() || (i < pairs_.size() && Key(pairs_[i]) < Key(touches_[j]))) {
      Touch gone = pairs_[i++];
      gone.count = 0;
      events_.push_back({Phase::Exit, gone});
    } else if (i == pairs_.size() || Key(touches_[j]) < Key(pairs_[i])) {
      events_.push_back({Phase::Enter, touches_[j++]});
    } else {
      ++i;
      events_.push_back({Phase::Stay, touches_[j++]});
    }
  }
  std::swap(pairs_, touches_);
  touches_.clear();
  gathered_.clear();
}

void ContactTracker::ClearEvents() {
  events_.clear();
  contacts_.clear();
}

void ContactTracker::ForgetCollider(uint64_t collider) {
  std::erase_if(pairs_, [collider](const Touch& t) { return t.a == collider || t.b == collider; });
  for (Event& e : events_) {
    if (e.touch.a == collider) e.touch.a = 0;
    if (e.touch.b == collider) e.touch.b = 0;
  }
}

void ContactTracker::ForgetBody(uint64_t body) {
  for (Touch& t : pairs_) {
    if (t.bodyA == body) t.bodyA = 0;
    if (t.bodyB == body) t.bodyB = 0;
  }
  for (Event& e : events_) {
    if (e.touch.bodyA == body) e.touch.bodyA = 0;
    if (e.touch.bodyB == body) e.touch.bodyB = 0;
  }
}

}  // namespace engine
