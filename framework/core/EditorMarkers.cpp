#include "framework/core/EditorMarkers.h"

#include "engine/data/Reflector.h"

namespace Tolvan {

void DrawEditorIcon::Reflect(engine::Reflector& r) { r.Field("iconName", &DrawEditorIcon::iconName); }

ENGINE_REGISTER(DrawEditorIcon)
ENGINE_REGISTER(GizmoTransform)

}  // namespace Tolvan
