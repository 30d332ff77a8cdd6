#pragma once
#include "engine/core/SceneObject.h"

namespace fw2test {

// Colliders are added by their registered type: the collider headers alone cannot build one.
template <class C>
C* AddCollider(engine::SceneObject* o) {
  return static_cast<C*>(o->AddComponent(C::StaticType()));
}

}  // namespace fw2test
