#include "engine/core/Object.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
uint64_t nextId = 1;
}

Object::Object() : handle_(std::make_shared<ObjectHandle>()), id_(nextId++) {
  handle_->object = this;
  ++liveCount_;
}

Object::~Object() {
  handle_->object = nullptr;
  --liveCount_;
}

void Object::Destroy(Object* object, float delay) {
  if (!object) return;
  Engine::Current().QueueDestroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
  if (!object) return;
  object->EngineDestroyNow();
}

}  // namespace engine
