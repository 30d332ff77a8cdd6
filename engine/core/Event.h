#pragma once
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Handler entries held by every event together, removed ones included until they are freed: a
// soak reads it to see that the handlers of finished scenes do not pile up.
class EventStats {
 public:
  static long liveHandlers() { return live_.load(std::memory_order_relaxed); }

 private:
  template <class...>
  friend class Event;
  static inline std::atomic<long> live_{0};
};

// A multicast callback list. Adding appends (a handler added twice runs twice); removing takes out
// the last equal handler (same owner and same member), so "remove, then add" never doubles one.
// Raising calls the handlers in order; handlers added while raising wait for the next raise, and
// handlers removed while raising are not called. A handler whose owning object has been destroyed
// is skipped and dropped.
template <class... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;

  template <class T, class M>
    requires std::is_member_function_pointer_v<M>
  void Add(T* owner, M member) {
    entries_.push_back(MakeEntry(owner, member));
  }
  template <class T, class M>
    requires std::is_member_function_pointer_v<M>
  void Remove(T* owner, M member) {
    RemoveKey(OwnerKey(owner), MemberKey(member));
  }

  void Add(void (*function)(Args...)) {
    auto e = std::make_shared<Entry>();
    e->member = FunctionKey(function);
    e->call = function;
    entries_.push_back(std::move(e));
  }
  void Remove(void (*function)(Args...)) { RemoveKey(nullptr, FunctionKey(function)); }

  // A callable tied to a key (any address the caller owns); removed with RemoveKey(key).
  // When the key is an engine object, the handler is dropped once that object is destroyed.
  void Add(const void* key, Function call) {
    auto e = std::make_shared<Entry>();
    e->owner = key;
    e->call = std::move(call);
    entries_.push_back(std::move(e));
  }
  void Add(const Object* owner, Function call) {
    auto e = std::make_shared<Entry>();
    e->owner = owner ? OwnerKey(owner) : nullptr;
    if (owner) e->life = owner->handle();
    e->call = std::move(call);
    entries_.push_back(std::move(e));
  }
  void RemoveKey(const void* key) { RemoveKey(key, MemberBytes{}); }
  // Every handler of this owner or key.
  template <class T>
  void RemoveAll(const T* owner) {
    const void* key = OwnerKey(owner);
    for (auto& e : entries_)
      if (e->owner == key) e->removed = true;
    Compact();
  }

  void Raise(Args... args) {
    if (entries_.empty()) return;
    auto snapshot = entries_;
    for (auto& e : snapshot) {
      if (e->removed) continue;
      if (e->life && !e->life->object) {
        e->removed = true;
        continue;
      }
      e->call(args...);
    }
    Compact();
  }
  void operator()(Args... args) { Raise(args...); }

  int Count() const {
    int n = 0;
    for (auto& e : entries_)
      if (!e->removed && !(e->life && !e->life->object)) ++n;
    return n;
  }
  bool Empty() const { return Count() == 0; }
  void Clear() {
    for (auto& e : entries_) e->removed = true;
    entries_.clear();
  }

 private:
  using MemberBytes = std::array<unsigned char, 2 * sizeof(void*)>;
  struct Entry {
    Entry() { EventStats::live_.fetch_add(1, std::memory_order_relaxed); }
    ~Entry() { EventStats::live_.fetch_sub(1, std::memory_order_relaxed); }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    const void* owner = nullptr;
    MemberBytes member{};
    std::shared_ptr<ObjectHandle> life;
    Function call;
    bool removed = false;
  };

  template <class M>
  static MemberBytes MemberKey(M member) {
    static_assert(sizeof(M) <= sizeof(MemberBytes));
    MemberBytes bytes{};
    std::memcpy(bytes.data(), &member, sizeof(M));
    return bytes;
  }
  static MemberBytes FunctionKey(void (*function)(Args...)) {
    MemberBytes bytes{};
    std::memcpy(bytes.data(), &function, sizeof(function));
    return bytes;
  }
  template <class T>
  static const void* OwnerKey(T* owner) {
    if constexpr (std::is_polymorphic_v<T>)
      return dynamic_cast<const void*>(owner);
    else
      return owner;
  }

  template <class T, class M>
  static std::shared_ptr<Entry> MakeEntry(T* owner, M member) {
    auto e = std::make_shared<Entry>();
    e->owner = OwnerKey(owner);
    e->member = MemberKey(member);
    if constexpr (std::is_base_of_v<Object, T>) e->life = owner->handle();
    e->call = [owner, member](Args... args) { (owner->*member)(args...); };
    return e;
  }

  void RemoveKey(const void* owner, const MemberBytes& member) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      auto& e = *it;
      if (!e->removed && e->owner == owner && e->member == member) {
        e->removed = true;
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }
  void Compact() {
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) {
      return e->removed || (e->life && !e->life->object);
    });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
