#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace rendertest {

inline const glm::vec4 kRed{1, 0, 0, 1};
inline const glm::vec4 kGreen{0, 1, 0, 1};
inline const glm::vec4 kBlue{0, 0, 1, 1};

// A camera at the origin looking along +z at a solid background, drawing into its own texture.
struct View {
  engine::Camera* camera = nullptr;
  std::unique_ptr<engine::RenderTexture> target;
};

inline View MakeView(int width, int height, glm::vec4 background, const std::string& tag = "MainCamera") {
  View v;
  auto* o = engine::SceneObject::Create("View");
  o->SetTag(tag);
  v.camera = o->AddComponent<engine::Camera>();
  v.camera->clearFlags = engine::CameraClearFlags::SolidColor;
  v.camera->backgroundColor = background;
  v.target = std::make_unique<engine::RenderTexture>(width, height);
  v.camera->SetTargetTexture(v.target.get());
  return v;
}

// An unlit cube of a colour (no light in the scene draws surfaces in their material's colour).
struct Box {
  engine::SceneObject* object;
  std::unique_ptr<engine::Material> material;
};

inline Box MakeBox(const std::string& name, glm::vec3 position, glm::vec3 size, glm::vec4 color) {
  Box b;
  b.object = engine::SceneObject::Create(name);
  b.object->transform()->SetPosition(position);
  b.object->transform()->SetLocalScale(size);
  b.object->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Primitive(engine::PrimitiveType::Cube));
  b.material = std::make_unique<engine::Material>();
  b.material->SetMainColor(color);
  b.object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(b.material.get());
  return b;
}

}  // namespace rendertest
