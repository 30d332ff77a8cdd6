#include "creatures/BlorinDying.h"

#include "creatures/Character.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Renderer.h"
#include "framework/core/HDebug.h"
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
  Character* c = character();
  if (!c) return;
  CharacterFX* fx = c->characterFX();
  engine::Renderer* body = fx ? fx->bodyRenderer.get() : nullptr;
  engine::Material* bodyLook = body ? body->material() : nullptr;
  engine::SceneObject* burst = EffectsManager::Launch("Blorin_explode", c->transform());
  // The burst takes the body's colour; the death goes on without it.
  if (!bodyLook || !burst) {
    HDebug::LogError("BlorinDying::OnExplode: no body colour or burst for " + c->sceneObject()->name());
    return;
  }
  auto* particles = burst->GetComponentInChildren<engine::ParticleSystemRenderer>(true);
  if (engine::Material* burstLook = particles ? particles->material() : nullptr)
    burstLook->SetColor("_Color", bodyLook->GetColor("_Color"));
}

}  // namespace Tolvan::Blorins::BlorinsWorld
