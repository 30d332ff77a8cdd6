#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/TypeInfo.h"

namespace engine {

class Object;

// Shared by every Ref to one object; the engine clears it when the object is destroyed, so a Ref
// never dangles.
struct ObjectHandle {
  Object* object = nullptr;
};

// Base of everything the engine owns and destroys: scene objects and components.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  static const TypeInfo& StaticType() {
    static const TypeInfo& type = TypeInfo::Make<Object, Object>();
    return type;
  }
  virtual const TypeInfo& GetType() const { return StaticType(); }

  uint64_t GetInstanceID() const { return id_; }
  const std::shared_ptr<ObjectHandle>& handle() const { return handle_; }
  virtual const std::string& name() const = 0;

  // Deferred to the end of the frame (or to `delay` seconds of game time from now).
  static void Destroy(Object* object, float delay = 0.0f);
  static void DestroyImmediate(Object* object);
  // Rises each time an object dies: caches of raw pointers check it before trusting them.
  static uint64_t destroyedCount() { return destroyedCount_; }
  // Objects constructed and not yet deleted, in every scene and engine.
  static uint64_t liveCount() { return liveCount_; }

 protected:
  // Called by the engine as the object dies: its Refs read empty from here on.
  void ClearHandle() {
    handle_->object = nullptr;
    ++destroyedCount_;
  }

 private:
  friend class Engine;
  friend class SceneObject;
  virtual void EngineDestroyNow() = 0;
  std::shared_ptr<ObjectHandle> handle_;
  uint64_t id_;
  static inline uint64_t destroyedCount_ = 0;
  static inline uint64_t liveCount_ = 0;
};

}  // namespace engine
