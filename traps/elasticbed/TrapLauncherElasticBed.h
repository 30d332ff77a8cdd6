#pragma once
#include <set>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/CompGetter.h"
#include "traps/elasticbed/ElasticBedInitialCharacterData.h"
#include "traps/spring/TrapLauncher.h"

namespace Tolvan::Blorins::BlorinsWorld {

class ElasticBedPlattform;

// A trampoline driven by shaking the device: a shake throws every creature on the bed back up as
// high as it fell plus the depth it sank, toward a landing target ahead; a surface that springs
// back up past its mark with creatures on it throws them a default height. After every throw the
// surface is kicked down so that it visibly bounces.
class TrapLauncherElasticBed : public TrapLauncher {
  ENGINE_TYPE(TrapLauncherElasticBed, TrapLauncher)

  static void Reflect(engine::Reflector& r);

  // A shake: throws the recorded creatures at their own heights, unless the last shake throw was
  // less than sleepTime ago.
  void OnAccelerometerAngularVelocityChanged(const MsgEvtAccelGyroAngularVelocityChanged& data) override;
  // One of input effects 0 to 2 at random, once.
  void LaunchInputEffect() override;

  // Throws every recorded creature, at its fall height when calculateHeight, else at
  // defaultHeight; then forgets them all, kicks the surface down and shows an effect.
  void LaunchCharacter(bool calculateHeight);
  // The creature and the surface collide again.
  void RemoveCharacter(Character* character);

  ElasticBedPlattform* elasticBedPlatform() { return _elasticBedPlatform.Get(this); }

  engine::Ref<engine::Rigidbody> baseBody;
  // A surface rising at or above it throws.
  engine::Ref<engine::Transform> autoLaunchLimitTransform;
  float defaultHeight = 1.0f;
  // Downward speed given to the surface after every throw.
  float feedbackSpeed = 40.0f;
  // Least game time between two shake throws.
  float sleepTime = 0.5f;
  float lastLaunch = 0.0f;

 protected:
  void Update() override;

 private:
  // Throws one creature to height `height`; false, with a log line once per cause, when the
  // throw has no real speed or flight time.
  bool Throw(Character* character, const ElasticBedInitialCharacterData& entry, bool calculateHeight, float gravity);
  // The surface's collider and the creature's own, none when either is missing.
  void SetIgnoreSurface(Character* character, bool ignore);
  void ReportOnce(const std::string& cause, const std::string& text);

  Tolvan::CompGetter<ElasticBedPlattform> _elasticBedPlatform;
  std::set<std::string> reported_;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
