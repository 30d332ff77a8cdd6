#include "traps/spring/SpringPlatformManipulator.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"
#include "framework/core/ExtRigidBody.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(SpringPlatformManipulator)

void SpringPlatformManipulator::Start() {
  engine::Behaviour::Start();
  SpringPlattform* plate = springPlattform();
  if (!plate) {
    engine::Debug::LogError("[SpringPlatformManipulator::Start] " + sceneObject()->name() +
                            " has no SpringPlattform below it; the spring records are ignored");
    return;
  }
  // A plate without a body reports it itself.
  if (plate->body) Tolvan::ExtRigidBody::RemoveConstraintsFromDir(plate->body, transform()->forward());
}

void SpringPlatformManipulator::OnSpringManipulated(const MsgEvtSpringManipulated& data) {
  SpringPlattform* plate = springPlattform();
  // Without a plate there is nothing to press or release.
  if (!plate) return;
  if (released) {
    if (!data.pressing) return;
    plate->startCompressing();
    released = false;
    return;
  }
  if (data.justReleased) {
    plate->release();
    // The launch still sees the pull's compression.
    onLaunch.Raise();
    compression = 0.0f;
    released = true;
  } else if (data.pressing) {
    compression = engine::Clamp01(data.compression);
    plate->compress(compression);
  }
}

}  // namespace Tolvan::Blorins::BlorinsWorld
