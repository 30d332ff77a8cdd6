#include "scenes/ScenePath.h"

#include "engine/data/Reflector.h"

void ScenePath::Reflect(engine::Reflector& r) { r.Field("_path", &ScenePath::_path); }
