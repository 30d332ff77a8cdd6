#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"
#include "engine/data/StrictReader.h"

namespace engine {

namespace {
int Priority(PhysicMaterialCombine mode) {
  switch (mode) {
    case PhysicMaterialCombine::Average: return 0;
    case PhysicMaterialCombine::Minimum: return 1;
    case PhysicMaterialCombine::Multiply: return 2;
    case PhysicMaterialCombine::Maximum: return 3;
  }
  return 0;
}

}  // namespace

ENGINE_REGISTER_LOADER(PhysicMaterial, &PhysicMaterial::Load)

void PhysicMaterial::Reflect(Reflector& r) {
  r.Field("dynamicFriction", &PhysicMaterial::dynamicFriction);
  r.Field("staticFriction", &PhysicMaterial::staticFriction);
  r.Field("bounciness", &PhysicMaterial::bounciness);
  r.Field("frictionCombine", &PhysicMaterial::frictionCombine);
  r.Field("bounceCombine", &PhysicMaterial::bounceCombine);
}

std::unique_ptr<Asset> PhysicMaterial::Load(const std::string&, const nlohmann::json& data,
                                            std::string& error) {
  auto material = std::make_unique<PhysicMaterial>();
  StrictReader reader(nullptr, {"kind"});
  if (!reader.ReadRecord(data, material.get(), &Reflect)) {
    error = JoinedText(reader.errors());
    return nullptr;
  }
  return material;
}

float PhysicMaterial::Combine(float a, float b, PhysicMaterialCombine modeA, PhysicMaterialCombine modeB) {
  PhysicMaterialCombine mode = Priority(modeA) >= Priority(modeB) ? modeA : modeB;
  switch (mode) {
    case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
    case PhysicMaterialCombine::Minimum: return std::min(a, b);
    case PhysicMaterialCombine::Multiply: return a * b;
    case PhysicMaterialCombine::Maximum: return std::max(a, b);
  }
  return (a + b) * 0.5f;
}

}  // namespace engine
