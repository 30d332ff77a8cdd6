#include "cameras/CameraShot.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(CameraShot)

engine::Camera* CameraShot::GetCamera() const { return sceneObject()->GetComponent<engine::Camera>(); }

}  // namespace Tolvan::Blorins::BlorinsWorld
