/*
 * Composes a transform's local matrix and multiplies it by its parents' matrices, recursing up to
 * the root.
 */
#include "engine/render/WorldMatrix.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace engine {

glm::mat4 WorldMatrix(const Transform& transform) {
  // The rightmost factor acts first: scale, then rotation, then translation. With scale 2, no
  // rotation and translation (5, 0, 0), the point (1, 0, 0) lands at (7, 0, 0).
  glm::mat4 local = glm::translate(glm::mat4(1.0f), transform.localPosition()) * glm::mat4_cast(transform.localRotation()) *
                    glm::scale(glm::mat4(1.0f), transform.localScale());
  const Transform* parent = transform.parent();
  return parent ? WorldMatrix(*parent) * local : local;
}

}  // namespace engine
