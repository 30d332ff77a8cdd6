#include "level/ItemPowerupProp.h"

#include "engine/core/SceneObject.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(ItemPowerupProp)

void ItemPowerupProp::DestroyNow() { engine::Object::Destroy(sceneObject()); }

void ItemPowerupProp::OnTimeOut() { DestroyNow(); }

}  // namespace Tolvan::Blorins::BlorinsWorld
