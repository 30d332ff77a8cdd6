#include "traps/spring/TrapBumper.h"

#include <cmath>
#include <string>

#include "creatures/Character.h"
#include "creatures/CharacterCountingBase.h"
#include "creatures/CharacterStates.h"
#include "creatures/FlyingNoGravity.h"
#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "engine/math/Math.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Rigidbody.h"
#include "level/VirusLicker.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TrapBumper)

namespace {

// A virus is shot out of the mouth at this speed; its flight ends at its landing point.
constexpr float kVirusSpeed = 10.0f;
constexpr float kVirusLift = 0.1f;

}  // namespace

void TrapBumper::Reflect(engine::Reflector& r) {
  Trap::Reflect(r);
  r.Field("reference", &TrapBumper::reference);
  r.Field("direction", &TrapBumper::direction);
  r.Field("initialSpeeds", &TrapBumper::initialSpeeds);
  r.Field("virusDistances", &TrapBumper::virusDistances);
  r.Field("useVirusMode", &TrapBumper::useVirusMode);
}

void TrapBumper::Start() {
  Trap::Start();
  if (SpringPlatformManipulator* manipulator = springPlatformManipulator())
    manipulator->onLaunch.Add(this, &TrapBumper::Launch);
  else
    engine::Debug::LogError("TrapBumper on " + sceneObject()->name() +
                            ": no SpringPlatformManipulator; the bumper never fires");
  if (!reference || !direction)
    engine::Debug::LogWarning("TrapBumper on " + sceneObject()->name() +
                              ": reference or direction not set; the bumper's own transform is used");
}

void TrapBumper::OnDestroy() {
  if (SpringPlatformManipulator* manipulator = springPlatformManipulator())
    manipulator->onLaunch.Remove(this, &TrapBumper::Launch);
  Trap::OnDestroy();
}

void TrapBumper::OnSpringManipulated(const MsgEvtSpringManipulated& data) {
  if (SpringPlatformManipulator* manipulator = springPlatformManipulator()) manipulator->OnSpringManipulated(data);
}

void TrapBumper::Launch() {
  SpringPlatformManipulator* manipulator = springPlatformManipulator();
  CharacterCountingBase* mouth = characterCounting();
  const engine::Vector3 mouthPoint = referenceOrSelf()->position();
  Character* nearest = nullptr;
  float nearestDistance = 0.0f;
  if (mouth)
    for (const auto& candidate : mouth->GetCharactersList()) {
      if (!candidate) continue;
      const float d = engine::Distance(candidate->transform()->position(), mouthPoint);
      // On equal distances the later one wins.
      if (!nearest || d <= nearestDistance) {
        nearest = candidate;
        nearestDistance = d;
      }
    }
  if (nearest && manipulator) {
    if (useVirusMode && dynamic_cast<VirusLicker*>(nearest))
      LaunchVirus(nearest, manipulator->compression);
    else
      LaunchBlorin(nearest, manipulator->compression);
  }
  // The firing shows, whether or not anybody was in the mouth.
  LaunchInputEffect(1, false);
}

void TrapBumper::LaunchBlorin(Character* character, float compression) {
  FlyingNoGravity* flight = FlightOf(character);
  const float* speed = Pick(initialSpeeds, compression, "initialSpeeds");
  engine::Rigidbody* body = character->rigidBody();
  if (!flight || !speed || !body) return;
  // A licker once shot in virus mode must not fly to its old landing point.
  flight->virusMode = false;
  engine::Transform* t = character->transform();
  t->SetPosition(t->position() + engine::Vec3::up * flight->upOffset);
  body->SetVelocity(directionOrSelf()->forward() * *speed);
  character->states()->setState(flight);
}

void TrapBumper::LaunchVirus(Character* character, float compression) {
  FlyingNoGravity* flight = FlightOf(character);
  const float* distance = Pick(virusDistances, compression, "virusDistances");
  engine::Rigidbody* body = character->rigidBody();
  if (!flight || !distance || !body) return;
  engine::Transform* mouth = referenceOrSelf();
  flight->landingPoint = mouth->position() + mouth->forward() * *distance;
  flight->virusMode = useVirusMode;
  character->transform()->SetPosition(mouth->position() + engine::Vec3::up * kVirusLift);
  body->SetVelocity(directionOrSelf()->forward() * kVirusSpeed);
  character->states()->setState(flight);
}

FlyingNoGravity* TrapBumper::FlightOf(Character* character) const {
  CharacterStates* states = character->states();
  auto* flight = states ? dynamic_cast<FlyingNoGravity*>(states->flyingNoGravity.get()) : nullptr;
  if (!flight)
    engine::Debug::LogWarning("TrapBumper on " + sceneObject()->name() + ": " + character->sceneObject()->name() +
                              " has no FlyingNoGravity state and is not launched");
  return flight;
}

const float* TrapBumper::Pick(const std::vector<float>& values, float compression, const char* field) const {
  if (values.empty()) {
    engine::Debug::LogWarning("TrapBumper on " + sceneObject()->name() + ": " + field +
                              " is empty; nobody is launched");
    return nullptr;
  }
  const int n = static_cast<int>(values.size());
  // A compression that is not a number counts as none.
  const float c = std::isnan(compression) ? 0.0f : compression;
  const int i = engine::Clamp(static_cast<int>(std::floor(engine::Clamp01(c) * static_cast<float>(n))), 0, n - 1);
  return &values[static_cast<size_t>(i)];
}

engine::Transform* TrapBumper::referenceOrSelf() { return reference ? reference.get() : transform(); }

engine::Transform* TrapBumper::directionOrSelf() { return direction ? direction.get() : transform(); }

}  // namespace Tolvan::Blorins::BlorinsWorld
