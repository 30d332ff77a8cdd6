#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "genome/AnimatedMaterial.h"

namespace engine {
class Reflector;
}

// Swaps whole expression textures on a face and plays each as a flip-book. Animation clips of the
// animator on its object choose the expression through the clip event "setExpression" (its text).
class FacialAnimationController : public engine::Behaviour {
  ENGINE_TYPE(FacialAnimationController, engine::Behaviour)

 public:
  struct ExpressionTexture {
    std::string expressionName;
    engine::Ref<engine::Texture2D> texture;
    static void Reflect(engine::Reflector& r);
  };

  static void Reflect(engine::Reflector& r);

  // Shows that expression and restarts its flip-book; an unknown name changes nothing.
  void setExpression(const std::string& expressionName);
  // The first entry of the same name hash; none when a missing entry comes first.
  engine::Texture2D* GetExpressionTexture(const std::string& expressionName) const;

  engine::Ref<engine::SceneObject> face;
  std::vector<ExpressionTexture> expressionTextureDictionary;

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The face's material as drawn now: the grid shading swaps it for copies and back.
  engine::Material* FaceMaterial() const;

  engine::Ref<engine::Renderer> faceRenderer_;
  engine::Ref<AnimatedMaterial> animateTiledTexture_;
};
