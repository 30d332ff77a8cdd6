#pragma once
#include "framework/core/EditorBehaviour.h"

namespace engine {
class Camera;
}

namespace Tolvan::Blorins::BlorinsWorld {

// Marks a camera pose while a level is authored; gone when the game runs.
class CameraShot : public EditorBehaviour {
  ENGINE_TYPE(CameraShot, EditorBehaviour)

  // The camera on its object; none when the object carries none.
  engine::Camera* GetCamera() const;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
