#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/traps/TrapFxRig.h"
#include "tests/traps/TrapKindsWorld.h"
#include "creatures/CharacterCountingTrigger.h"
#include "creatures/Stunned.h"
#include "creatures/WayPoint.h"
#include "genome/GridShadingController.h"
#include "level/Virus.h"
#include "traps/controls/DeviceConnection.h"
#include "traps/teleport/TrapTeleport.h"

namespace trapkinds {
namespace {

// Cabins stand 10 m apart along x. Each has an inner volume 1 m wide, whose creatures it sends,
// and a wider one 4 m wide around it; creatures are 0.6 m thick and a metre tall above their feet.
class TeleportTest : public trapfx::TrapFxRig {
 protected:
  void SetUp() override {
    TrapFxRig::SetUp();
    arrival.loopTime = 0.5f;
    arrival.resetMaterials = true;
  }
  TrapTeleport* Cabin(const std::string& name, float x) {
    return MakeTrap<TrapTeleport>(name, 0, WidgetType::Tap, [this, x](TrapTeleport* cabin) {
      cabin->transform()->SetPosition({x, 0, 0});
      cabin->teleportingTrigger = Volume(cabin, "Inner", 1.0f);
      cabin->potentialTrigger = Volume(cabin, "Outer", 4.0f);
      cabin->checkLayerMask = engine::Physics::AllLayers;
      cabin->gridShadingConfig = arrival;
      return std::vector<Trap::TrapInputFx>{Fx(cabin, 0), Fx(cabin, 1)};
    });
  }
  CharacterCountingTrigger* Volume(TrapTeleport* cabin, const std::string& name, float width) {
    auto* object = engine::SceneObject::Create(name, cabin->transform());
    object->transform()->SetLocalPosition({0, 1, 0});
    MakeTriggerBox(object, {width, 2, width});
    return object->AddComponent<CharacterCountingTrigger>();
  }
  // The cabins, each sending to the next and the last to the first.
  std::vector<TrapTeleport*> Ring(int count) {
    std::vector<TrapTeleport*> ring;
    for (int i = 0; i < count; ++i) ring.push_back(Cabin(std::string(1, char('A' + i)), 10.0f * float(i)));
    for (int i = 0; i < count; ++i) ring[size_t(i)]->teleportTarget = ring[size_t((i + 1) % count)];
    return ring;
  }
  template <class CreatureType = Character>
  Creature Walker(const std::string& name, float x) {
    Creature c = MakeCreature<CreatureType>(name, {x, 0, 0}, true, true);
    c.character->GetComponent<engine::CapsuleCollider>()->SetCenter({0, 0.5f, 0});
    return c;
  }
  // Lets the volumes see the creatures and the first cooldown run out.
  void Settle() { engine.RunFrames(40); }
  static MsgEvtTapChanged Press(bool justPressed = true) {
    MsgEvtTapChanged tap;
    tap.controlIndex = 0;
    tap.status = true;
    tap.justPressed = justPressed;
    return tap;
  }
  // The cabin of the ring that acts on taps.
  static TrapTeleport* Driver(const std::vector<TrapTeleport*>& ring) {
    for (TrapTeleport* cabin : ring)
      if (cabin->ProcessesInput()) return cabin;
    return nullptr;
  }
  static float X(const Creature& c) { return c.position().x; }

  Tolvan::GridShadingConfig arrival;
};

TEST_F(TeleportTest, ATapSwapsTheOccupantsOfTwoCabinsKeepingTheirOffsets) {
  const auto ring = Ring(2);
  Creature a = Walker("a", 0.2f);
  Creature b = Walker("b", 9.9f);
  Settle();
  a.pathFinder->_targetWayPoint = engine::SceneObject::Create("Ahead")->AddComponent<WayPoint>();
  Driver(ring)->OnTapChanged(Press());
  ExpectNear(a.position(), {10.2f, 0, 0});
  ExpectNear(b.position(), {-0.1f, 0, 0});
  // Somebody moved: every cabin shows effect 0, none effect 1.
  EXPECT_EQ(Running(kEffects[0]), 2);
  EXPECT_EQ(Running(kEffects[1]), 0);
  // It joins the path again from its new place.
  EXPECT_FALSE(a.pathFinder->_targetWayPoint);
}

TEST_F(TeleportTest, ACreatureThatStaysBlocksArrivalsAndTheHoldBackGoesRoundTheRing) {
  struct Case {
    const char* name;
    bool stayerAtB;
    // Where a (from A), b (from B) and c (from C) end up.
    float a, b, c;
    int effect;
  };
  // a would land on the stayer at B; c would then land on a, and b on c: nobody moves.
  const Case cases[] = {
      {"stayer", true, 0.4f, 10.2f, 20.4f, 1},
      {"no stayer", false, 10.4f, 20.2f, 0.4f, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const auto ring = Ring(3);
    Creature a = Walker("a", 0.4f);
    Creature b = Walker("b", 10.2f);
    Creature c = Walker("c", 20.4f);
    Creature stayer = Walker("stayer", k.stayerAtB ? 10.9f : 30.0f);
    Settle();
    Driver(ring)->OnTapChanged(Press());
    EXPECT_NEAR(X(a), k.a, 1e-4f);
    EXPECT_NEAR(X(b), k.b, 1e-4f);
    EXPECT_NEAR(X(c), k.c, 1e-4f);
    EXPECT_EQ(Running(kEffects[k.effect]), 3);
    EXPECT_EQ(Running(kEffects[1 - k.effect]), 0);
    if (k.stayerAtB) {
      // The held-back creatures joined their cabins' stayers.
      EXPECT_TRUE(ring[0]->TeleportingCharacters().empty());
      EXPECT_EQ(ring[1]->CollisionCharacters().size(), 2u);
    }
    for (TrapTeleport* cabin : ring) engine::Object::Destroy(cabin->sceneObject());
    for (const Creature* m : {&a, &b, &c, &stayer}) engine::Object::Destroy(m->character->sceneObject());
    effects->KillAllEffects();
    engine.RunFrames(1);
  }
}

TEST_F(TeleportTest, TapsWithinTheCooldownOrWithoutAPressAreDropped) {
  const auto ring = Ring(2);
  Creature a = Walker("a", 0.0f);
  Settle();
  TrapTeleport* driver = Driver(ring);
  driver->OnTapChanged(Press(false));
  EXPECT_NEAR(X(a), 0.0f, 1e-4f);
  driver->OnTapChanged(Press());
  EXPECT_NEAR(X(a), 10.0f, 1e-4f);
  engine.RunFrames(15);
  driver->OnTapChanged(Press());
  EXPECT_NEAR(X(a), 10.0f, 1e-4f);
  engine.RunFrames(20);
  driver->OnTapChanged(Press());
  EXPECT_NEAR(X(a), 0.0f, 1e-4f);
}

TEST_F(TeleportTest, OnlyTheCabinStartedLastActsSoTheControlTeleportsTheRingOnce) {
  const auto ring = Ring(2);
  Creature a = Walker("a", 0.0f);
  controls->Init();
  DeviceConnection player;
  controls->TakeControls(player, 1);
  Settle();
  EXPECT_FALSE(ring[0]->ProcessesInput());
  EXPECT_TRUE(ring[1]->ProcessesInput());
  ring[0]->OnTapChanged(Press());
  EXPECT_NEAR(X(a), 0.0f, 1e-4f);
  // The control hands the tap to both cabins: one teleport, not a swap there and back.
  controls->OnTapChanged(Press());
  EXPECT_NEAR(X(a), 10.0f, 1e-4f);
}

TEST_F(TeleportTest, ARingThatDoesNotCloseTeleportsNothingAndSaysSoOnce) {
  struct Case {
    const char* name;
    // Breaks the ring A -> B -> C -> A.
    void (*breakRing)(const std::vector<TrapTeleport*>&);
  };
  const Case cases[] = {
      {"target gone", [](const std::vector<TrapTeleport*>& r) { engine::Object::DestroyImmediate(r[1]->sceneObject()); }},
      {"no target", [](const std::vector<TrapTeleport*>& r) { r[1]->teleportTarget = nullptr; }},
      {"loop past the start", [](const std::vector<TrapTeleport*>& r) { r[2]->teleportTarget = r[1]; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const auto ring = Ring(3);
    Creature a = Walker("a", 0.0f);
    const std::vector<engine::Ref<TrapTeleport>> kept(ring.begin(), ring.end());
    Settle();
    k.breakRing(ring);
    engine::LogCapture log;
    for (int i = 0; i < 2; ++i) {
      ring[0]->TeleportCharacters();
      engine.RunFrames(1);
    }
    EXPECT_NEAR(X(a), 0.0f, 1e-4f);
    EXPECT_EQ(log.Count("the ring of cabins does not close"), 1) << log.Text();
    EXPECT_EQ(Running(kEffects[0]) + Running(kEffects[1]), 0);
    for (const auto& cabin : kept)
      if (cabin) engine::Object::Destroy(cabin->sceneObject());
    engine::Object::Destroy(a.character->sceneObject());
    engine.RunFrames(1);
  }
}

// A virus stunned for 5 s with a shading controller on its model.
class StunnedTeleportTest : public TeleportTest {
 protected:
  Creature StunnedVirus(float x) {
    Creature v = Walker<Virus>("virus", x);
    auto* model = engine::SceneObject::Create("Model", v.character->transform());
    v.character->sceneObject()->AddComponent<Tolvan::Blorins::CharacterFX>();
    shading = model->AddComponent<Tolvan::GridShadingController>();
    auto* stunObject = engine::SceneObject::Create("Stunned", v.states->transform());
    auto* stun = stunObject->AddComponent<Stunned>();
    stun->characterStates = v.states;
    v.states->stunned = stun;
    v.states->currentState = stun;
    shading->stunnedConfig.loopTime = 5.0f;
    shading->stunnedConfig.gridCurve = engine::AnimationCurve::Linear(0, 1, 1, 0.5f);
    shading->stunnedConfig.colorCurve = engine::AnimationCurve::Constant(0, 1, 0.8f);
    shading->stunnedConfig.alphaCurve = engine::AnimationCurve::Constant(0, 1, 1.0f);
    shading->Shade(shading->stunnedConfig, 0.0f);
    return v;
  }
  Tolvan::GridShadingController* shading = nullptr;
};

TEST_F(StunnedTeleportTest, AStunnedVirusKeepsItsStunLookMixedWithTheArrivalUnlessTheArrivalOutlastsIt) {
  struct Case {
    float arrivalTime;
    bool mixed;
  };
  for (const Case& k : {Case{0.5f, true}, Case{4.5f, false}}) {
    SCOPED_TRACE(k.arrivalTime);
    arrival.loopTime = k.arrivalTime;
    const auto ring = Ring(2);
    Creature v = StunnedVirus(0.0f);
    // 40 frames in: 1.33 s of the 5 s stun have run, 3.67 s are left.
    Settle();
    const float t = shading->T;
    ASSERT_TRUE(shading->shading);
    Driver(ring)->OnTapChanged(Press());
    EXPECT_NEAR(X(v), 10.0f, 1e-4f);
    const Tolvan::GridShadingConfig& now = shading->currConfig;
    // The shading starts from where the virus came from.
    EXPECT_EQ(now.initialPosition, glm::vec4(-10, 0, 0, 0));
    if (k.mixed) {
      const float x = t / 5.0f;
      EXPECT_TRUE(now.doubleShading);
      EXPECT_NEAR(shading->T, t, 0.05f);
      EXPECT_EQ(now.loopTime, 5.0f);
      // The arrival restarts from nothing and rejoins the stun halfway to its end...
      EXPECT_NEAR(now.gridCurve.Evaluate(x), 0.0f, 1e-5f);
      const float half = x + (1 - x) * 0.5f;
      EXPECT_NEAR(now.gridCurve.Evaluate(half), shading->stunnedConfig.gridCurve.Evaluate(half), 1e-5f);
      EXPECT_NEAR(now.alphaCurve.Evaluate(1.0f), 1.0f, 1e-5f);
      // ...while the stun look fades out over a second.
      EXPECT_NEAR(now.colorCurve_b.Evaluate(x), 0.8f, 1e-5f);
      EXPECT_NEAR(now.colorCurve_b.Evaluate(x + 0.2f), 0.0f, 1e-5f);
    } else {
      EXPECT_FALSE(now.doubleShading);
      EXPECT_EQ(now.loopTime, k.arrivalTime);
      EXPECT_NEAR(shading->T, 0.0f, 0.05f);
    }
    for (TrapTeleport* cabin : ring) engine::Object::Destroy(cabin->sceneObject());
    engine::Object::Destroy(v.character->sceneObject());
    effects->KillAllEffects();
    engine.RunFrames(1);
  }
}

}  // namespace
}  // namespace trapkinds
