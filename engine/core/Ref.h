#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// The only way game code holds another object or component: reads empty once the engine has
// destroyed its target.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle_(target ? AsObject(target)->handle() : nullptr) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const {
    if (!handle_ || !handle_->object) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>)
      return static_cast<T*>(handle_->object);
    else
      return dynamic_cast<T*>(handle_->object);
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }
  void reset() { handle_.reset(); }

  // Whether this ref was ever set, even if its target is gone since.
  bool wasSet() const { return handle_ != nullptr; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(AsObjectOrNull(get())) == static_cast<const void*>(AsObjectOrNull(other.get()));
  }
  // A template, so that a plain pointer matches exactly instead of competing with the built-in
  // pointer comparison through the conversion to T*.
  template <class U>
    requires std::is_convertible_v<U*, const T*>
  bool operator==(U* other) const {
    return get() == other;
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  template <class U>
  static const Object* AsObjectOrNull(U* p) {
    return p ? AsObject(p) : nullptr;
  }
  template <class U>
  static const Object* AsObject(U* p) {
    if constexpr (std::is_base_of_v<Object, std::remove_const_t<U>>)
      return p;
    else
      return dynamic_cast<const Object*>(p);
  }
  std::shared_ptr<ObjectHandle> handle_;
};

template <class T>
Ref<T> MakeRef(T* target) {
  return Ref<T>(target);
}

}  // namespace engine
