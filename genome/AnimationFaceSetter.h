#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {
class Reflector;
}

// Turns the cell number that the face animation clips write ("frame") into the offset of a cell of
// a size x size face atlas on the face mesh's material.
class AnimationFaceSetter : public engine::Behaviour {
  ENGINE_TYPE(AnimationFaceSetter, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  // The offset of cell i, counted from the top left, row by row.
  static glm::vec2 CellOffset(int size, int cell);

  int size = 1;
  float frame = 0.0f;

 protected:
  void Awake() override;
  void Start() override;
  // After the animation has written this frame's value.
  void LateUpdate() override;

 private:
  engine::Ref<engine::Renderer> renderer_;
  std::vector<glm::vec2> uvCoordinates_;
  float maxFrame_ = 0.0f;
  float prevFrame_ = -1.0f;
  engine::Ref<engine::Material> appliedTo_;
};
