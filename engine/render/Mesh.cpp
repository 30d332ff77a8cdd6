/*
 * Builds triangle meshes, either generated primitives or JSON files, and derives their normals and
 * bounds. The generators append to a mesh, offsetting indices by the vertices already there, so
 * shapes can be combined. Winding carries the facing: a triangle a, b, c faces along cross(b - a,
 * c - a), and the generators and RecalculateNormals both rely on it. Loaded data is validated
 * before anything uses its indices. Shared primitives live in the asset database.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>

#include "engine/core/Debug.h"
#include "engine/data/AssetDatabase.h"
#include "engine/math/Math.h"

namespace engine {


namespace {
// Adds a parallelogram facing along cross(dv, du), so swapping `du` and `dv` turns it round. With
// du = +x and dv = +y it faces -z.
void AddQuad(Mesh& m, glm::vec3 origin, glm::vec3 du, glm::vec3 dv) {
  const auto base = uint32_t(m.vertices.size());
  const glm::vec3 n = glm::normalize(glm::cross(dv, du));
  const std::array<glm::vec3, 4> corners{origin, origin + du, origin + du + dv, origin + dv};
  const std::array<glm::vec2, 4> uvs{glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)};
  for (int i = 0; i < 4; ++i) {
    m.vertices.push_back(corners[size_t(i)]);
    m.normals.push_back(n);
    m.uv.push_back(uvs[size_t(i)]);
  }
  // Two triangles wound to match `n`: for corners 0, 2, 1 the cross product of (du + dv) and du is
  // again cross(dv, du).
  for (uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) m.triangles.push_back(base + i);
}

// A surface of revolution about y: rings from bottom to top, each a radius at a height.
void AddLathe(Mesh& m, const std::vector<std::pair<float, float>>& rings, int segments) {
  // Needs at least two rings and one segment, as the UVs divide by both counts. Writes no normals;
  // MakePrimitive computes them afterwards.
  const auto base = uint32_t(m.vertices.size());
  for (size_t r = 0; r < rings.size(); ++r)
    for (int s = 0; s <= segments; ++s) {
      const float a = 2.0f * kPi * float(s) / float(segments);
      const glm::vec3 p(std::cos(a) * rings[r].first, rings[r].second, std::sin(a) * rings[r].first);
      m.vertices.push_back(p);
      m.uv.push_back(glm::vec2(float(s) / float(segments), float(r) / float(rings.size() - 1)));
    }
  // Each ring has one vertex more than segments, 17 for 16: the last repeats the first position so
  // that u can reach 1 at the seam instead of running back to 0.
  const auto stride = uint32_t(segments + 1);
  for (uint32_t r = 0; r + 1 < uint32_t(rings.size()); ++r)
    for (uint32_t s = 0; s < uint32_t(segments); ++s) {
      const uint32_t a = base + r * stride + s, b = a + 1, c = a + stride, d = c + 1;
      // `c` and `d` lie one ring above `a` and `b`. This order faces outward as long as the rings
      // run from bottom to top.
      for (uint32_t i : {a, c, b, b, c, d}) m.triangles.push_back(i);
    }
}

// Adds a fan around a centre vertex. The rim has its own vertices even where a lathe ring lies at
// the same place.
void AddDisc(Mesh& m, float y, float radius, int segments, bool up) {
  const auto centre = uint32_t(m.vertices.size());
  m.vertices.push_back(glm::vec3(0, y, 0));
  m.uv.push_back(glm::vec2(0.5f));
  for (int s = 0; s <= segments; ++s) {
    const float a = 2.0f * kPi * float(s) / float(segments);
    m.vertices.push_back(glm::vec3(std::cos(a) * radius, y, std::sin(a) * radius));
    m.uv.push_back(glm::vec2(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)));
  }
  for (uint32_t s = 0; s < uint32_t(segments); ++s) {
    const uint32_t a = centre + 1 + s, b = a + 1;
    // The rim angle runs from +x to +z, so centre, b, a faces up and the reverse order faces down.
    if (up) {
      for (uint32_t i : {centre, b, a}) m.triangles.push_back(i);
    } else {
      for (uint32_t i : {centre, a, b}) m.triangles.push_back(i);
    }
  }
}
}  // namespace

Mesh::Mesh() { SetIdentity("", "Mesh"); }

std::unique_ptr<Mesh> Mesh::MakePrimitive(PrimitiveType type) {
  auto m = std::make_unique<Mesh>();
  constexpr int kSegments = 16;
  switch (type) {
    // Each face has its own four vertices, 24 in all, so normals and UVs are not shared across the
    // edges.
    case PrimitiveType::Cube: {
      const float h = 0.5f;
      AddQuad(*m, {-h, -h, -h}, {1, 0, 0}, {0, 1, 0});  // -z
      AddQuad(*m, {h, -h, h}, {-1, 0, 0}, {0, 1, 0});   // +z
      AddQuad(*m, {-h, -h, h}, {0, 0, -1}, {0, 1, 0});  // -x
      AddQuad(*m, {h, -h, -h}, {0, 0, 1}, {0, 1, 0});   // +x
      AddQuad(*m, {-h, h, -h}, {1, 0, 0}, {0, 0, 1});   // +y
      AddQuad(*m, {-h, -h, h}, {1, 0, 0}, {0, 0, -1});  // -y
      m->SetIdentity("", "Cube");
      break;
    }
    case PrimitiveType::Quad:
      AddQuad(*m, {-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0});
      m->SetIdentity("", "Quad");
      break;
    case PrimitiveType::Plane:
      // Lies in the xz plane from -5 to 5, one quad facing +y.
      AddQuad(*m, {-5, 0, -5}, {10, 0, 0}, {0, 0, 10});
      m->SetIdentity("", "Plane");
      break;
    case PrimitiveType::Sphere: {
      std::vector<std::pair<float, float>> rings;
      for (int i = 0; i <= kSegments / 2; ++i) {
        // Latitude from -90 to 90 degrees in 8 steps of 22.5, making 9 rings: i = 4 gives the
        // equator, radius 0.5 at height 0.
        const float a = -kPi / 2 + kPi * float(i) / float(kSegments / 2);
        rings.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
      }
      AddLathe(*m, rings, kSegments);
      m->SetIdentity("", "Sphere");
      break;
    }
    // Two half spheres of 5 rings each, centred at heights -0.5 and 0.5. The lathe joins their
    // equator rings into the straight side, and the whole spans -1 to 1.
    case PrimitiveType::Capsule: {
      std::vector<std::pair<float, float>> rings;
      for (int i = 0; i <= kSegments / 4; ++i) {
        const float a = -kPi / 2 + (kPi / 2) * float(i) / float(kSegments / 4);
        rings.push_back({0.5f * std::cos(a), -0.5f + 0.5f * std::sin(a)});
      }
      for (int i = 0; i <= kSegments / 4; ++i) {
        const float a = (kPi / 2) * float(i) / float(kSegments / 4);
        rings.push_back({0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
      }
      AddLathe(*m, rings, kSegments);
      m->SetIdentity("", "Capsule");
      break;
    }
    case PrimitiveType::Cylinder:
      AddLathe(*m, {{0.5f, -1.0f}, {0.5f, 1.0f}}, kSegments);
      // The caps' separate rim vertices keep their normals straight up or down, so the edge to the
      // side stays sharp.
      AddDisc(*m, 1.0f, 0.5f, kSegments, true);
      AddDisc(*m, -1.0f, 0.5f, kSegments, false);
      m->SetIdentity("", "Cylinder");
      break;
  }
  // Quads bring their own normals; shapes from lathes and discs have none yet, so the counts
  // differ and they are computed here.
  if (m->normals.size() != m->vertices.size()) m->RecalculateNormals();
  m->RecalculateBounds();
  return m;
}

// Returns one shared mesh per type, built on first request and handed to the asset database. A
// change to it shows wherever that primitive is used; MakePrimitive gives a separate mesh.
Mesh* Mesh::Primitive(PrimitiveType type) {
  const std::string path = "(primitive)/" + std::to_string(int(type));
  AssetDatabase& db = AssetDatabase::Get();
  if (auto* found = dynamic_cast<Mesh*>(db.Find(path))) return found;
  std::unique_ptr<Mesh> made = MakePrimitive(type);
  return dynamic_cast<Mesh*>(db.Add(path, std::move(made)));
}

// Names match exactly, so "cube" is unknown. An unknown name logs an error with `owner` in front
// and returns null, which the caller must handle.
Mesh* Mesh::PrimitiveNamed(const std::string& name, const std::string& owner) {
  static const std::pair<const char*, PrimitiveType> kNames[] = {
      {"Sphere", PrimitiveType::Sphere}, {"Capsule", PrimitiveType::Capsule}, {"Cylinder", PrimitiveType::Cylinder},
      {"Cube", PrimitiveType::Cube},     {"Plane", PrimitiveType::Plane},     {"Quad", PrimitiveType::Quad}};
  for (auto& [n, t] : kNames)
    if (name == n) return Primitive(t);
  Debug::LogError(owner + ": unknown primitive '" + name + "'");
  return nullptr;
}

std::unique_ptr<Asset> Mesh::Load(const std::string& path, const nlohmann::json& data, std::string& error) {
  auto m = std::make_unique<Mesh>();
  // A file's mesh is known by its file name.
  m->SetIdentity("", "");
  // Reads an array of n-number entries into `out`. An absent field counts as success and leaves
  // `out` empty; entries read before a bad one stay, but the caller then drops the mesh.
  auto vectors = [&](const char* key, int n, auto& out) {
    auto it = data.find(key);
    if (it == data.end()) return true;
    if (!it->is_array()) return false;
    for (auto& e : *it) {
      if (!e.is_array() || int(e.size()) != n) return false;
      typename std::decay_t<decltype(out)>::value_type v{};
      for (int i = 0; i < n; ++i) {
        if (!e[size_t(i)].is_number()) return false;
        v[i] = e[size_t(i)].template get<float>();
      }
      out.push_back(v);
    }
    return true;
  };
  for (auto it = data.begin(); it != data.end(); ++it)
    if (it.key() != "kind" && it.key() != "vertices" && it.key() != "triangles" && it.key() != "normals" &&
        it.key() != "uv") {
      error = path + ": unknown field '" + it.key() + "'";
      return nullptr;
    }
  if (!vectors("vertices", 3, m->vertices) || !vectors("normals", 3, m->normals) || !vectors("uv", 2, m->uv)) {
    error = path + ": vertices and normals need [x, y, z] entries, uv needs [u, v] entries";
    return nullptr;
  }
  if (auto t = data.find("triangles"); t != data.end()) {
    if (!t->is_array()) {
      error = path + ": triangles needs an array of vertex indices";
      return nullptr;
    }
    for (auto& i : *t) {
      // Refuses negative numbers and ones written in floating form, such as -1 and 1.0.
      if (!i.is_number_unsigned()) {
        error = path + ": triangles needs an array of vertex indices";
        return nullptr;
      }
      m->triangles.push_back(i.get<uint32_t>());
    }
  }
  // Has to come before RecalculateNormals, which uses the indices without a range check.
  if (!m->Validate(error)) {
    error = path + ": " + error;
    return nullptr;
  }
  // Normals given in the file are kept; missing ones are derived from the triangles.
  if (m->normals.empty()) m->RecalculateNormals();
  m->RecalculateBounds();
  return m;
}

// Empty normals and uv are allowed, since both are optional; otherwise they must pair one to one
// with the vertices. With 4 vertices the highest valid index is 3.
bool Mesh::Validate(std::string& error) const {
  if (triangles.size() % 3 != 0) {
    error = "triangles holds " + std::to_string(triangles.size()) + " indices, not a multiple of 3";
    return false;
  }
  for (uint32_t i : triangles)
    if (i >= vertices.size()) {
      error = "triangle index " + std::to_string(i) + " is past the " + std::to_string(vertices.size()) + " vertices";
      return false;
    }
  if (!normals.empty() && normals.size() != vertices.size()) {
    error = "normals and vertices differ in count";
    return false;
  }
  if (!uv.empty() && uv.size() != vertices.size()) {
    error = "uv and vertices differ in count";
    return false;
  }
  return true;
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds_ = Bounds{};
    return;
  }
  // Grows from a zero-size box at the first vertex. Starting at the origin would stretch the
  // bounds of a mesh that lies away from it.
  bounds_ = Bounds{vertices[0], glm::vec3(0.0f)};
  for (const glm::vec3& v : vertices) bounds_.Encapsulate(v);
}

// Smooths across triangles that share a vertex index; vertices at the same place with different
// indices stay separate. Indices must be in range.
void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), glm::vec3(0.0f));
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const glm::vec3 a = vertices[triangles[t]], b = vertices[triangles[t + 1]], c = vertices[triangles[t + 2]];
    // Left unnormalised, so larger triangles weigh more: the length is twice the area, 1 for a
    // right triangle with legs of 1 and 4 for legs of 2.
    const glm::vec3 n = glm::cross(b - a, c - a);
    for (size_t k = 0; k < 3; ++k) normals[triangles[t + k]] += n;
  }
  for (glm::vec3& n : normals) {
    const float len = glm::length(n);
    // A vertex in no triangle, or whose sum cancels out, gets an upward normal instead of a
    // division by zero.
    n = len > 0.0f ? n / len : glm::vec3(0, 1, 0);
  }
}

ENGINE_REGISTER_LOADER(Mesh, &Mesh::Load)

}  // namespace engine
