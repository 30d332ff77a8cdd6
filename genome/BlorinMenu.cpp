#include "genome/BlorinMenu.h"

#include "engine/core/Random.h"
#include "engine/math/Hash.h"
#include "genome/AnimationFaceSetter.h"

ENGINE_REGISTER(BlorinHub)

namespace Tolvan::Blorins {

ENGINE_REGISTER(BlorinMenu)

void BlorinMenu::Awake() {
  engine::Behaviour::Awake();
  bodyAnimator = GetComponent<engine::Animator>();
  if (auto* setter = sceneObject()->GetComponentInChildren<AnimationFaceSetter>(true))
    _faceAnimator = setter->GetComponent<engine::Animator>();
}

void BlorinMenu::Start() {
  engine::Behaviour::Start();
  if (engine::Animator* face = _faceAnimator.get()) face->Play("face_idle", 0, engine::Random::Range(0.0f, 1.0f));
  if (engine::Animator* body = bodyAnimator.get()) body->Play(engine::StringToHash("idle"), 0, -1.0f);
}

}  // namespace Tolvan::Blorins
