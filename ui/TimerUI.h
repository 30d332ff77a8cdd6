#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/core/Timer.h"

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;

// The heads-up level timer. A creature's death costs the level's penaltyOnDeath seconds of the
// level timer; this is the only place where a death costs time.
class TimerUI : public engine::Behaviour {
  ENGINE_TYPE(TimerUI, engine::Behaviour)

  void OnBlorinDead(BlorinInGame* blorin);

  // The level timer, taken on creation.
  engine::Ref<Timer> _levelTimer;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Null in a scene without a level.
  static Timer* FindLevelTimer();
};

}  // namespace Tolvan::Blorins::BlorinsWorld
