#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Answers of world queries, each kept until something on a layer the query can meet changes.
// Creatures ask the same question many times in one step (the ground under a way point they share,
// the obstacles ahead twice in one decision), and while nothing the query could meet has moved,
// been added, removed or re-layered, Bullet would answer it the same way again.
class QueryCache {
 public:
  // A query's kind, filter and numbers, compared bit for bit.
  struct Key {
    uint32_t kind = 0;
    uint32_t mask = 0;
    std::array<uint32_t, 16> numbers{};
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    Key key;
    uint64_t stamp = 0;
    bool used = false;
    std::vector<RaycastHit> hits;
    std::vector<Collider*> colliders;
  };

  // The kept answer to this query, or null when there is none or it may be out of date.
  const Entry* Find(const Key& key) const;
  // The slot for the answer to this query, emptied; its answer holds from now on.
  Entry& Store(const Key& key);
  // Objects on these layers changed.
  void Changed(uint32_t layers);
  // Anything may have changed.
  void ChangedAll();

 private:
  static constexpr size_t kSlots = 1024;
  size_t SlotOf(const Key& key) const;

  uint64_t now_ = 1;
  uint64_t allChanged_ = 0;
  std::array<uint64_t, 32> layerChanged_{};
  std::vector<Entry> slots_ = std::vector<Entry>(kSlots);
};

}  // namespace engine
