#include "level/VirusTriggerDetector.h"

#include "creatures/CharacterState.h"
#include "creatures/DyingConfig.h"
#include "creatures/PathFinder.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "framework/core/ExtVector3.h"
#include "framework/services/HashBlorins.h"
#include "level/BlorinInGame.h"
#include "level/Virus.h"
#include "level/VirusAffect.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusTriggerDetector)

void VirusTriggerDetector::Start() {
  engine::Behaviour::Start();
  virus = GetComponent<Virus>();
}

void VirusTriggerDetector::OnTriggerEnter(engine::Collider* other) {
  Virus* v = virus.get();
  auto* affect = other ? other->sceneObject()->GetComponent<VirusAffect>() : nullptr;
  if (!v || !affect) return;
  switch (affect->interaction) {
    case virusInteraction::onDeath:
      if (CharacterState* state = v->currentState()) {
        DyingConfig config;
        config.animTriggerHash = HashBlorins::_hashOuch;
        state->die(config);
      }
      break;
    case virusInteraction::onHammerDeath: {
      auto* blorin = affect->GetComponentInParent<BlorinInGame>();
      if (!blorin) break;
      const engine::Vector3 toVirus = ExtVector3::PlanarXZ(v->transform()->position() - blorin->transform()->position());
      PathFinder* path = blorin->pathFinder();
      const engine::Vector3 walking = path ? path->_currDir : blorin->transform()->forward();
      if (engine::Dot(toVirus, walking) > 0.0f) v->DieByHammer(blorin);
      break;
    }
  }
}

}  // namespace Tolvan::Blorins::BlorinsWorld
