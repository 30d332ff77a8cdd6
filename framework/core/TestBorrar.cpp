#include "framework/core/TestBorrar.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/input/Input.h"

namespace Tolvan {

void TestBorrar::Reflect(engine::Reflector& r) { r.Field("deltaTheeta", &TestBorrar::deltaTheeta); }

void TestBorrar::Start() {
  engine::Behaviour::Start();
  axis = glm::normalize(engine::Vector3(1.0f, 1.0f, 0.0f));
  const float half = deltaTheeta / 2.0f;
  quaternion = {axis * std::sin(half), std::cos(half)};
}

void TestBorrar::Update() {
  if (!engine::Input::GetKeyDown('z')) return;
  const float half = deltaTheeta / 2.0f;
  const engine::Vector3 v = axis * std::sin(half);
  transform()->SetRotation(transform()->rotation() * engine::Quaternion(std::cos(half), v.x, v.y, v.z));
}

ENGINE_REGISTER(TestBorrar)
ENGINE_REGISTER(ParamsTestBorrar)

}  // namespace Tolvan
