#include "level/CatchedItem.h"

#include "engine/core/SceneObject.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(CatchedItem)

void CatchedItem::FadeOut() { sceneObject()->SetActive(false); }

void CatchedItem::FadeIn() { sceneObject()->SetActive(true); }

}  // namespace Tolvan::Blorins::BlorinsWorld
