/*
 * Manages a renderer's material slots and its world-space box. Two lists work together: shared_
 * holds references to the given materials, own_ holds copies belonging to this renderer, and
 * instanced_ says which of them is drawn. Asking for materials() or setting an owned one switches
 * to own_; setting shared materials switches back and destroys the copies.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/render/WorldMatrix.h"

namespace engine {

ENGINE_REGISTER(Renderer)

void Renderer::Reflect(Reflector& r) {
  r.Field("materials", &Renderer::shared_);
  r.Field("shadowCastingMode", &Renderer::shadowCastingMode);
  r.Field("receiveShadows", &Renderer::receiveShadows);
}

std::vector<Material*> Renderer::sharedMaterials() const {
  std::vector<Material*> out;
  for (auto& m : shared_) out.push_back(m.get());
  return out;
}

Material* Renderer::sharedMaterial() const { return shared_.empty() ? nullptr : shared_[0].get(); }

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
  shared_.assign(materials.begin(), materials.end());
  own_.clear();
  instanced_ = false;
}

// Null gives a list with one empty slot, not an empty list.
void Renderer::SetSharedMaterial(Material* material) { SetSharedMaterials({material}); }

std::vector<Material*> Renderer::materials() {
  if (!instanced_) {
    own_.clear();
    // An empty slot stays empty, so slot numbers match between the two lists.
    for (auto& m : shared_) own_.push_back(m ? std::make_unique<Material>(*m) : nullptr);
    instanced_ = true;
  }
  std::vector<Material*> out;
  for (auto& m : own_) out.push_back(m.get());
  return out;
}

Material* Renderer::material() {
  std::vector<Material*> all = materials();
  return all.empty() ? nullptr : all[0];
}

Material* Renderer::SetMaterial(int index, std::unique_ptr<Material> material) {
  if (index < 0) return nullptr;
  // Makes the copies first, so the other slots keep their materials once own_ is what gets drawn.
  materials();
  if (size_t(index) >= own_.size()) {
    // Slots skipped over stay null: setting index 3 on a one-slot renderer leaves 1 and 2 empty.
    own_.resize(size_t(index) + 1);
    shared_.resize(size_t(index) + 1);
  }
  own_[size_t(index)] = std::move(material);
  // The shared list points at the owned material too, so sharedMaterials() reports what is drawn.
  shared_[size_t(index)] = own_[size_t(index)].get();
  return own_[size_t(index)].get();
}

void Renderer::SetMaterials(std::vector<std::unique_ptr<Material>> materials) {
  own_ = std::move(materials);
  shared_.clear();
  for (auto& m : own_) shared_.push_back(m.get());
  instanced_ = true;
}

// Never creates copies, unlike materials(), so drawing leaves the shared assets in use.
std::vector<Material*> Renderer::drawnMaterials() const {
  if (instanced_) {
    std::vector<Material*> out;
    for (auto& m : own_) out.push_back(m.get());
    return out;
  }
  return sharedMaterials();
}

Bounds Renderer::bounds() const {
  const Transform* t = transform();
  const Mesh* mesh = drawnMesh();
  if (!t) return Bounds{};
  // With no vertices the box shrinks to a point at the object's position.
  if (!mesh || mesh->vertices.empty()) return Bounds{t->position(), glm::vec3(0.0f)};
  const glm::mat4 m = WorldMatrix(*t);
  const Bounds& local = mesh->bounds();
  // Starts as a point at the transformed centre, which lies within the corners and so adds no
  // size.
  Bounds out{glm::vec3(m * glm::vec4(local.center, 1.0f)), glm::vec3(0.0f)};
  for (int i = 0; i < 8; ++i) {
    // Bits of i choose the sides: i = 5 (binary 101) is +x, -y, +z. All eight corners are needed
    // because rotation can widen the box: a unit cube turned 45 degrees about y reaches about 0.71
    // along x instead of 0.5.
    const glm::vec3 corner = local.center + local.extents * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    out.Encapsulate(glm::vec3(m * glm::vec4(corner, 1.0f)));
  }
  return out;
}

}  // namespace engine
