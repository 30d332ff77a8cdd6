#include "traps/rotating/TrapGyroVertical.h"

#include "engine/data/Reflector.h"
#include "engine/input/Input.h"
#include "engine/math/VectorMath.h"
#include "traps/gyro/TrapBodyRotator.h"
#include "traps/rotating/RotationalController.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TrapGyroVertical)

void TrapGyroVertical::Reflect(engine::Reflector& r) {
  Trap::Reflect(r);
  r.Field("rotationalController", &TrapGyroVertical::rotationalController);
}

void TrapGyroVertical::OnAccelerometerMoved(const MsgEvtAccelGyroChanged& data) {
  if (!rotationalController) return;
  static const engine::Vector3 kAxis = engine::Normalize(engine::Vector3(0.0f, 1.0f, -1.0f));
  static const engine::Vector3 kReference(0.0f, -1.0f, -1.0f);
  rotationalController->OnAccelerometerMoved(data, kAxis, kReference);
}

void TrapGyroVertical::FixedUpdate() {
  Trap::FixedUpdate();
  TrapBodyRotator* rotator = rotationalController ? rotationalController->trapBodyRotator.get() : nullptr;
  if (!rotator) return;
  if (engine::Input::GetKeyDown(kStepUpKey)) rotator->Rotate(1);
  if (engine::Input::GetKeyDown(kStepDownKey)) rotator->Rotate(-1);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
