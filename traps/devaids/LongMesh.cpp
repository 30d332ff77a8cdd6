/*
 * Registers nine component types with the engine and binds the settings of four of them by name,
 * so that stored data can reach their members. Each Reflect lists one class's own fields; a class
 * that extends another reflected class has to chain to its parent. The marker types are only
 * registered, as they have no settings.
 */
#include "traps/devaids/LongMesh.h"

#include "engine/data/Reflector.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(LongMesh)
ENGINE_REGISTER(LongMeshPath)
ENGINE_REGISTER(LongMeshConveyorBelt)
ENGINE_REGISTER(LongMeshElevator)
ENGINE_REGISTER(TrapConfigLongPiston)
ENGINE_REGISTER(LongMeshPiecesParent)
ENGINE_REGISTER(LongMeshPiecesChild)
ENGINE_REGISTER(AutoSnapParent)
ENGINE_REGISTER(WhiteboxMesh)

void LongMeshPath::Reflect(engine::Reflector& r) {
  r.Field("colliderOffset", &LongMeshPath::colliderOffset);
  r.Field("colliderSize", &LongMeshPath::colliderSize);
  r.Field("colliderCenter", &LongMeshPath::colliderCenter);
}

void LongMeshConveyorBelt::Reflect(engine::Reflector& r) {
  // The static Reflect of this class hides the inherited one, so the parent's runs by this
  // explicit call. Without it a belt would bind its two templates but lose the three collider
  // settings.
  LongMeshPath::Reflect(r);
  r.Field("startPieceTemplate", &LongMeshConveyorBelt::startPieceTemplate);
  r.Field("endPieceTemplate", &LongMeshConveyorBelt::endPieceTemplate);
}

void LongMeshElevator::Reflect(engine::Reflector& r) {
  r.Field("elevatorPlatform", &LongMeshElevator::elevatorPlatform);
  r.Field("elevatorStart", &LongMeshElevator::elevatorStart);
  r.Field("elevatorEnd", &LongMeshElevator::elevatorEnd);
  r.Field("onStart", &LongMeshElevator::onStart);
}

void TrapConfigLongPiston::Reflect(engine::Reflector& r) {
  r.Field("firstPathParent", &TrapConfigLongPiston::firstPathParent);
  r.Field("secondPathParent", &TrapConfigLongPiston::secondPathParent);
  r.Field("useSecondPath", &TrapConfigLongPiston::useSecondPath);
  r.Field("largePathTemplate", &TrapConfigLongPiston::largePathTemplate);
  r.Field("smallPathTemplate", &TrapConfigLongPiston::smallPathTemplate);
  // The elements are the int32_t-backed enum, Small 0 and Large 1.
  r.Field("pathTypes", &TrapConfigLongPiston::pathTypes);
  r.Field("rotations", &TrapConfigLongPiston::rotations);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
