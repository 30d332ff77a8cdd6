#pragma once
#include <glm/mat4x4.hpp>

namespace engine {

class Transform;

// The placement's local-to-world matrix: parents' translation, rotation and scale composed.
glm::mat4 WorldMatrix(const Transform& transform);

}  // namespace engine
