/*
 * Registers the component and maps its single camera reference to scene data.
 */
#include "ui/framework/RenderUICamera.h"

#include "engine/data/Reflector.h"
#include "engine/render/Camera.h"

void RenderUICamera::Reflect(engine::Reflector& r) { r.Field("CameraRender", &RenderUICamera::CameraRender); }

ENGINE_REGISTER(RenderUICamera)
