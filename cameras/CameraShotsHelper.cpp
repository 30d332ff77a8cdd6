#include "cameras/CameraShotsHelper.h"

#include "cameras/CameraShotsInfo.h"
#include "engine/data/Reflector.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(CameraShotsHelper)

void CameraShotsHelper::Reflect(engine::Reflector& r) { r.Field("cameraShotsInfo", &CameraShotsHelper::cameraShotsInfo); }

CameraShotsHelper::CameraShotsHelper() = default;
CameraShotsHelper::~CameraShotsHelper() = default;

}  // namespace Tolvan::Blorins::BlorinsWorld
