#include "framework/core/MGizmo.h"

#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/input/Input.h"

namespace Tolvan {

void MGizmo::Reflect(engine::Reflector& r) {
  r.Field("mode", &MGizmo::mode);
  r.Field("A", &MGizmo::A);
  r.Field("B", &MGizmo::B);
  r.Field("root", &MGizmo::root);
  r.Field("target", &MGizmo::target);
  r.Field("weight", &MGizmo::weight);
  r.Field("C", &MGizmo::C);
}

void MGizmo::Start() {
  engine::Behaviour::Start();
  if (A) initialA = A->rotation();
}

void MGizmo::Update() {
  if (engine::Input::GetKeyDown('q'))
    mode = RotationMode::AtB;
  else if (engine::Input::GetKeyDown('w'))
    mode = RotationMode::BtA;
  if (!A || !B) return;
  if (engine::Input::GetKeyDown('a')) A->SetRotation(glm::inverse(B->rotation()) * A->rotation());
  if (mode == RotationMode::AtB)
    A->SetRotation(initialA * B->rotation());
  else
    A->SetRotation(B->rotation() * initialA);
}

ENGINE_REGISTER(MGizmo)

}  // namespace Tolvan
