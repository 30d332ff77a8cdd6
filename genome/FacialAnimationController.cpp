/*
 * Turns an expression name from an animation event into a texture on the face's material. `Awake`
 * subscribes to the event, `Start` finds the renderer and flip-book on the face object, and
 * `setExpression` uses both. Until `Start` has found a renderer, expression changes have no
 * effect.
 */
#include "genome/FacialAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/data/Reflector.h"
#include "engine/math/Hash.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER(FacialAnimationController)

void FacialAnimationController::ExpressionTexture::Reflect(engine::Reflector& r) {
  r.Field("expressionName", &ExpressionTexture::expressionName);
  r.Field("texture", &ExpressionTexture::texture);
}

void FacialAnimationController::Reflect(engine::Reflector& r) {
  r.Field("face", &FacialAnimationController::face);
  r.Field("expressionTextureDictionary", &FacialAnimationController::expressionTextureDictionary);
}

void FacialAnimationController::Awake() {
  engine::Behaviour::Awake();
  if (auto* animator = GetComponent<engine::Animator>())
    animator->RegisterEvent("setExpression", [this](const engine::AnimationEvent& e) { setExpression(e.stringParameter); }, this);
}

void FacialAnimationController::Start() {
  engine::Behaviour::Start();
  engine::SceneObject* f = face.get();
  // Without a face object both references stay empty, and later expression events do nothing.
  if (!f) return;
  faceRenderer_ = f->GetComponent<engine::Renderer>();
  animateTiledTexture_ = f->GetComponent<AnimatedMaterial>();
}

engine::Material* FacialAnimationController::FaceMaterial() const {
  engine::Renderer* renderer = faceRenderer_.get();
  return renderer ? renderer->material() : nullptr;
}

engine::Texture2D* FacialAnimationController::GetExpressionTexture(const std::string& expressionName) const {
  const std::int32_t wanted = engine::StringToHash(expressionName);
  for (const ExpressionTexture& entry : expressionTextureDictionary) {
    // An entry without a texture ends the search: with textures for "a" and "c" but none for "b"
    // between them, "c" isn't found.
    if (!entry.texture) return nullptr;
    if (engine::StringToHash(entry.expressionName) == wanted) return entry.texture.get();
  }
  return nullptr;
}

void FacialAnimationController::setExpression(const std::string& expressionName) {
  engine::Texture2D* texture = GetExpressionTexture(expressionName);
  engine::Material* material = FaceMaterial();
  // Both are checked before anything changes, so a failed lookup leaves the current expression and
  // its flip-book running.
  if (!texture || !material) return;
  material->SetTexture("_MainTex", texture);
  // Follows the swap so that the new texture plays from its start; a face without an
  // `AnimatedMaterial` just shows the texture.
  if (AnimatedMaterial* flipBook = animateTiledTexture_.get()) flipBook->Reset();
}
