#include "engine/physics/QueryCache.h"

#include <bit>

namespace engine {

size_t QueryCache::SlotOf(const Key& key) const {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint32_t word) { h = (h ^ word) * 1099511628211ull; };
  mix(key.kind);
  mix(key.mask);
  for (uint32_t word : key.numbers) mix(word);
  return size_t(h ^ (h >> 32)) % kSlots;
}

const QueryCache::Entry* QueryCache::Find(const Key& key) const {
  const Entry& e = slots_[SlotOf(key)];
  if (!e.used || e.stamp < allChanged_ || !(e.key == key)) return nullptr;
  for (uint32_t layers = key.mask; layers != 0; layers &= layers - 1)
    if (layerChanged_[size_t(std::countr_zero(layers))] > e.stamp) return nullptr;
  return &e;
}

QueryCache::Entry& QueryCache::Store(const Key& key) {
  Entry& e = slots_[SlotOf(key)];
  e.key = key;
  e.stamp = now_;
  e.used = true;
  e.hits.clear();
  e.colliders.clear();
  return e;
}

void QueryCache::Changed(uint32_t layers) {
  ++now_;
  for (; layers != 0; layers &= layers - 1) layerChanged_[size_t(std::countr_zero(layers))] = now_;
}

void QueryCache::ChangedAll() { allChanged_ = ++now_; }

}  // namespace engine
