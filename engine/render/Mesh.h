#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/physics/Bounds.h"

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// Triangles over vertices, with normals and texture coordinates per vertex.
//   {"kind": "Mesh", "vertices": [[x, y, z], ...], "triangles": [0, 1, 2, ...],
//    "normals": [[x, y, z], ...], "uv": [[u, v], ...]}   (normals and uv optional)
class Mesh : public Asset {
 public:
  ENGINE_TYPE(Mesh, Asset)

  Mesh();
  static std::unique_ptr<Asset> Load(const std::string& path, const nlohmann::json& data, std::string& error);
  // The engine's shared primitive meshes, one of a kind: a unit cube, a sphere of diameter 1, a
  // capsule 2 high and 1 wide, a cylinder 2 high and 1 wide, a 10 x 10 plane facing up and a unit
  // quad facing -z.
  static Mesh* Primitive(PrimitiveType type);
  static std::unique_ptr<Mesh> MakePrimitive(PrimitiveType type);
  // The primitive named "Sphere", "Capsule", "Cylinder", "Cube", "Plane" or "Quad"; null with an
  // error naming `owner` for any other name.
  static Mesh* PrimitiveNamed(const std::string& name, const std::string& owner);

  std::vector<glm::vec3> vertices;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uv;
  std::vector<uint32_t> triangles;

  const Bounds& bounds() const { return bounds_; }
  void RecalculateBounds();
  // Smooth normals from the triangles.
  void RecalculateNormals();
  // False with the reason when an index is out of range or the lists disagree in length.
  bool Validate(std::string& error) const;

 private:
  Bounds bounds_;
};

}  // namespace engine
