#include "level/ItemParasite.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflector.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Collider.h"
#include "framework/core/ExtTransform.h"
#include "framework/core/NonPersistentSingleton.h"
#include "level/BlorinInGame.h"
#include "level/BlorinsLevel.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/VirusInGameManager.h"
#include "level/VirusParasite.h"
#include "level/VirusType.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(ItemParasite)

void ItemParasite::Reflect(engine::Reflector& r) {
  ItemBase::Reflect(r);
  r.Field("spawnLocalPosition", &ItemParasite::spawnLocalPosition);
  r.Field("spawnLocalRotation", &ItemParasite::spawnLocalRotation);
}

void ItemParasite::OnTriggerEnter(engine::Collider* other) {
  if (!other || other->sceneObject()->GetComponentInChildren<VirusParasite>(true)) return;
  // Only the creature that made the catch gets a parasite.
  if (BlorinInGame* blorin = BlorinOf(other); blorin && CatchBy(blorin)) PutParasiteOn(blorin);
}

void ItemParasite::PutParasiteOn(BlorinInGame* host) {
  LevelCommon* common = NonPersistentSingleton<BlorinsLevel>::Get()->levelCommon();
  GameState* state = common ? common->gameState() : nullptr;
  VirusInGameManager* viruses = state ? state->virusInGameManager() : nullptr;
  const auto index = static_cast<std::size_t>(VirusType::Parasite);
  engine::SceneObject* parasiteTemplate =
      viruses && index < viruses->virusTemplates.size() ? viruses->virusTemplates[index].get() : nullptr;
  if (!parasiteTemplate) {
    engine::Debug::LogWarning("[ItemParasite::PutParasiteOn] The virus roster has no parasite template. No parasite");
    return;
  }
  engine::Transform* head = ExtTransform::FindChildRecursively(host->transform(), "Bip001 Head");
  // Without a head bone it rides on the creature itself, so that it still goes with it.
  engine::SceneObject* parasite = engine::Instantiate(parasiteTemplate, head ? head : host->transform());
  if (!parasite) return;
  parasite->transform()->SetLocalPosition(spawnLocalPosition);
  parasite->transform()->SetLocalRotation(engine::Euler(spawnLocalRotation));
}

}  // namespace Tolvan::Blorins::BlorinsWorld
