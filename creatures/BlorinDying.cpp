#include "creatures/BlorinDying.h"

#include "creatures/Character.h"
#include "framework/services/EffectsManager.h"
#include "framework/services/HashBlorins.h"
#include "genome/BlorinFX.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(BlorinDying)

void BlorinDying::OnEnable() {
  Dying::OnEnable();
  Character* c = character();
  auto* fx = c ? dynamic_cast<BlorinFX*>(c->characterFX()) : nullptr;
  if (!fx) return;
  switch (dyingConfig.animTriggerHash) {
    case HashBlorins::_hashFallingDead:
      fx->PlayBlorinSfx(BlorinSfxType::DeadFall, false);
      break;
    case HashBlorins::_hashCrushedFloor:
      fx->PlayBlorinSfx(BlorinSfxType::Smashed, false);
      break;
    // A drowning creature makes no sound.
    case HashBlorins::_HashDrawnDead:
      break;
    default:
      fx->PlayBlorinSfx(BlorinSfxType::Dead, false);
      break;
  }
}

// The burst takes no colour yet: there are no materials to read it from or give it to.
void BlorinDying::OnExplode() {
  if (Character* c = character()) EffectsManager::Launch("Blorin_explode", c->transform());
}

}  // namespace Tolvan::Blorins::BlorinsWorld
