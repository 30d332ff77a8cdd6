#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "creatures/BlorinStates.h"
#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "engine/core/Core.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/EffectsManager.h"
#include "framework/services/HashBlorins.h"
#include "framework/services/MainSystem.h"
#include "genome/BlorinFX.h"
#include "genome/GridShadingController.h"
#include "level/BlorinInGame.h"
#include "tests/creatures/BodyScene.h"

namespace statestest {

using namespace Tolvan::Blorins::BlorinsWorld;
using bodytest::BodyTest;
using engine::Vector3;
using Tolvan::Blorins::BlorinFX;
using Tolvan::Blorins::HashBlorins;

// Counts how often its object is switched off.
class OffCounter : public engine::Behaviour {
 public:
  ENGINE_TYPE(OffCounter, engine::Behaviour)
  int offs = 0;

 protected:
  void OnDisable() override {
    engine::Behaviour::OnDisable();
    ++offs;
  }
};

// A creature from the template standing on a walkable slab, its machine initialised, and a root
// service object whose effects manager records the launches.
class StatesTest : public BodyTest {
 protected:
  void SetUp() override {
    BodyTest::SetUp();
    AddRootWithEffects();
    ground = Slab("Ground", Vector3(0, 0, 0), Vector3(20, 0.4f, 20), PlatformType::Path);
    c = Creature(Vector3(0, 0.02f, 0));
    m = c->states();
    offs = c->sceneObject()->AddComponent<OffCounter>();
    engine.RunFrames(2);
    // Out of the start-tube animation, which no event but its end leaves.
    StandAnimator(c);
  }

  static void StandAnimator(Character* who) { who->animatorWrapper()->GetAnimator()->Play("idle", 0, 0.0f); }

  // The creature template (a level creature), out of the pipe and idling.
  BlorinInGame* LevelCreature(const Vector3& feet) {
    auto* templ = engine::AssetDatabase::Get().Load<engine::Template>("templates/creature.json");
    EXPECT_NE(templ, nullptr);
    engine::SceneObject* o = engine::Instantiate(templ->root(), feet, engine::Quaternion(1, 0, 0, 0));
    auto* blorin = o->GetComponent<BlorinInGame>();
    blorin->Init(nullptr);
    engine.RunFrames(2);
    StandAnimator(blorin);
    blorin->states()->doIdle();
    return blorin;
  }

  BlorinStates* machine() const { return static_cast<BlorinStates*>(m); }
  AnimatorControllerWrapper* wrapper() const { return c->animatorWrapper(); }
  BlorinFX* fx() const { return dynamic_cast<BlorinFX*>(c->characterFX()); }
  Tolvan::GridShadingController* shading() const { return c->characterFX()->gridShadingController(); }
  std::vector<engine::SceneObject*> launches() const {
    return Tolvan::MainSystem::effectsManager()->launchedEffects();
  }
  int Launches(const std::string& name) const {
    int n = 0;
    for (engine::SceneObject* l : launches()) n += l->name() == name;
    return n;
  }
  bool InAnimatorState(const char* name) const {
    return wrapper()->GetAnimator()->GetCurrentAnimatorStateInfo(0).IsName(name);
  }
  // Whole frames until pred holds; the game time it took, or a negative number when it never did.
  template <class Pred>
  float SecondsUntil(Pred pred, float maxSeconds) {
    const float start = engine::Time::time();
    return RunSecondsUntil(pred, maxSeconds) ? engine::Time::time() - start : -1.0f;
  }

  Platform* ground = nullptr;
  Character* c = nullptr;
  CharacterStates* m = nullptr;
  OffCounter* offs = nullptr;

 private:
};

}  // namespace statestest
