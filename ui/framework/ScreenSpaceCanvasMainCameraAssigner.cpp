/*
 * Assigns the camera once, on Awake; Destroy takes this component, not its object, so the canvas
 * stays.
 */
#include "ui/framework/ScreenSpaceCanvasMainCameraAssigner.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

void ScreenSpaceCanvasMainCameraAssigner::Awake() {
  engine::Behaviour::Awake();
  if (auto* canvas = GetComponent<engine::Canvas>()) canvas->worldCamera = engine::Camera::main();
  engine::Object::Destroy(this);
}

ENGINE_REGISTER(ScreenSpaceCanvasMainCameraAssigner)
