/*
 * Tests the base trap: its defaults, the velocity it passes to a creature, the routing of control
 * records to handlers, and its loading from scene data. Small trap subclasses stand in for real
 * ones, either returning a set velocity or noting which handler ran. The fixture owns the engine,
 * and Make puts a component on a scene object of its own, so a test can destroy one trap and leave
 * the others alone. The last tests cover the behaviours that link a creature to the trap it is on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/data/SceneFiles.h"
#include "creatures/Character.h"
#include "creatures/CharacterDetector.h"
#include "creatures/CharacterStates.h"
#include "creatures/FloorDetector.h"
#include "creatures/ObstacleDetector.h"
#include "creatures/PathFinder.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/RotationInterpolator.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "genome/CharacterFX.h"
#include "traps/base/Trap.h"
#include "traps/base/TrapBehaviour.h"
#include "traps/base/TrapPlatform.h"

namespace {

using namespace Tolvan::Blorins::BlorinsWorld;
using engine::Vector3;

// A trap that moves creatures at a fixed velocity of its own.
class MovingTrap : public Trap {
  ENGINE_TYPE(MovingTrap, Trap)
  Vector3 own{0, 0, 0};
  // Keeps the creature of each query in order, so a test can see that the argument was passed on
  // and how often.
  std::vector<Character*> asked;
  Vector3 velocity(Character* character) override {
    asked.push_back(character);
    return own;
  }
};

// Records which handler each record reached.
class RecordingTrap : public Trap {
  ENGINE_TYPE(RecordingTrap, Trap)
  std::vector<std::string> calls;
  void OnTapChanged(const MsgEvtTapChanged& d) override { Note("Tap", d); }
  void OnWheelSpun(const MsgEvtWheelSpun& d) override { Note("Wheel", d); }
  void OnSpringManipulated(const MsgEvtSpringManipulated& d) override { Note("Spring", d); }
  void OnAccelerometerMoved(const MsgEvtAccelGyroChanged& d) override { Note("Moved", d); }
  void OnAccelerometerTurned(const MsgEvtAccelGyroTurned& d) override { Note("Turned", d); }
  void OnAccelerometerAngularVelocityChanged(const MsgEvtAccelGyroAngularVelocityChanged& d) override {
    Note("Shake", d);
  }
  void OnSwipeMoved(const MsgEvtSwipeMoved& d) override { Note("Swipe", d); }
  void OnGyroToggleChanged(const MsgEvtGyroToggleChanged& d) override { Note("Toggle", d); }

 private:
  // Joins the label and the record's control index, so one string shows both the handler and the
  // data it got: a tap with index 0 gives "Tap0", a default one "Tap-1".
  void Note(const char* what, const MsgEvt& d) { calls.push_back(what + std::to_string(d.controlIndex)); }
};

// GoogleTest builds a new fixture for each test, so every test starts with its own engine.
class TrapTest : public ::testing::Test {
 protected:
  // Without a template argument this makes a plain Trap. The returned pointer is not owned by the
  // test; the component lives with its scene object.
  template <class T = Trap>
  T* Make(const std::string& name = "Trap") {
    return engine::SceneObject::Create(name)->AddComponent<T>();
  }
  engine::Engine engine;
};

TEST_F(TrapTest, Defaults) {
  auto* trap = Make();
  EXPECT_TRUE(trap->IsTrapEnabled());
  EXPECT_EQ(trap->_controlId, -1);
  EXPECT_EQ(trap->_controlType, WidgetType::Unassigned);
  EXPECT_FALSE(trap->playerIndicatorPosition);
  EXPECT_TRUE(trap->_combinedTraps.empty());
  EXPECT_TRUE(trap->_inputFxLaunchers.empty());
  EXPECT_TRUE(trap->GetLaunchSfx());
  EXPECT_TRUE(trap->launchedInputFx().empty());
  EXPECT_EQ(trap->_type, PlatformType::None);
  Trap::TrapInputFx fx;
  EXPECT_FALSE(fx._launcher);
  EXPECT_TRUE(fx._transToLaunch.empty());
  EXPECT_EQ(fx._tintMode, Trap::TrapInputFx::TintMode::ParticleSystemMaterial);
  // Scene data stores the tint mode as a number, so renumbering these would change the meaning of
  // saved traps.
  EXPECT_EQ(static_cast<int>(Trap::TrapInputFx::TintMode::ParticleSystemStartColor), 1);
  EXPECT_EQ(static_cast<int>(Trap::TrapInputFx::TintMode::NoTint), 2);
}

TEST_F(TrapTest, AccessorsWriteTheirFields) {
  auto* trap = Make();
  trap->SetTrapEnabled(false);
  trap->SetLaunchSfx(false);
  EXPECT_FALSE(trap->IsTrapEnabled());
  EXPECT_FALSE(trap->GetLaunchSfx());
  trap->SetTrapEnabled(true);
  EXPECT_TRUE(trap->IsTrapEnabled());
}

// The base trap neither moves a creature nor makes it turn round, and it lets the creature change
// state. Subclasses override these answers.
TEST_F(TrapTest, BaseAnswersOfTheCreatureQueries) {
  auto* trap = Make();
  auto* creature = engine::SceneObject::Create("Creature")->AddComponent<Character>();
  EXPECT_EQ(trap->velocity(creature), Vector3(0, 0, 0));
  EXPECT_EQ(trap->ToIntendedPositionVelocity(creature), Vector3(0, 0, 0));
  EXPECT_TRUE(trap->CanChangeState());
  EXPECT_FALSE(trap->shouldTurnArround());
  // A disabled trap still answers the creature.
  trap->SetTrapEnabled(false);
  EXPECT_FALSE(trap->shouldTurnArround());
  // The query also accepts a null creature; later tests rely on this when just the sum matters.
  EXPECT_EQ(trap->velocity(nullptr), Vector3(0, 0, 0));
}

// The velocity is the sum over the combined traps: (1, 0, 0) from A and (0, 0, 2) from B give (1,
// 0, 2). A is asked once per query, and both receive the same creature.
TEST_F(TrapTest, CarriesTheSumOfItsCombinedTraps) {
  auto* trap = Make<TrapPlatform>();
  auto* a = Make<MovingTrap>("A");
  auto* b = Make<MovingTrap>("B");
  a->own = {1, 0, 0};
  b->own = {0, 0, 2};
  trap->_combinedTraps = {a, b};
  auto* creature = engine::SceneObject::Create("Creature")->AddComponent<Character>();
  EXPECT_EQ(trap->velocity(creature), Vector3(1, 0, 2));
  ASSERT_EQ(a->asked.size(), 1u);
  EXPECT_EQ(a->asked[0], creature);
  EXPECT_EQ(b->asked[0], creature);
  // The trap's own motion is not in the sum.
  EXPECT_EQ(a->velocity(creature), Vector3(1, 0, 0));
}

// Destroyed and null entries are skipped, not treated as the end of the list. The destroyed trap
// comes first, so A's (1, 0, 0) is reached only if the walk goes on past it.
TEST_F(TrapTest, DestroyedCombinedTrapCarriesNothing) {
  auto* trap = Make();
  auto* a = Make<MovingTrap>("A");
  auto* gone = Make<MovingTrap>("Gone");
  a->own = {1, 0, 0};
  gone->own = {5, 5, 5};
  trap->_combinedTraps = {gone, a, nullptr};
  engine::Object::DestroyImmediate(gone->sceneObject());
  EXPECT_EQ(trap->velocity(nullptr), Vector3(1, 0, 0));
}

// A trap that is already being summed adds zero when it is met again. From A: B is asked, finds A
// in progress, adds the mover's (0, 3, 0) and returns; A's entry for itself adds nothing. The
// mover is thus counted once, and the recursion ends from either side.
TEST_F(TrapTest, CombinedTrapsInALoopEnd) {
  auto* a = Make("A");
  auto* b = Make("B");
  auto* mover = Make<MovingTrap>("Mover");
  mover->own = {0, 3, 0};
  a->_combinedTraps = {b, a};
  b->_combinedTraps = {a, mover};
  EXPECT_EQ(a->velocity(nullptr), Vector3(0, 3, 0));
  EXPECT_EQ(b->velocity(nullptr), Vector3(0, 3, 0));
  // Nothing stays marked after a sum.
  EXPECT_EQ(a->velocity(nullptr), Vector3(0, 3, 0));
}

TEST_F(TrapTest, EachRecordKindReachesItsHandler) {
  auto* trap = Make<RecordingTrap>();
  // Takes the record by value and returns the changed copy. Being generic, it keeps the record's
  // own type, which decides the handler it reaches.
  auto with = [](auto record, int16_t index) {
    record.controlIndex = index;
    return record;
  };
  // The trap's own _controlId is still -1, yet records with indices 0 to 7 all arrive:
  // OnControlEvent chooses by kind and does not compare the index with the trap's control.
  trap->OnControlEvent(with(MsgEvtTapChanged{}, 0));
  trap->OnControlEvent(with(MsgEvtWheelSpun{}, 1));
  trap->OnControlEvent(with(MsgEvtSpringManipulated{}, 2));
  trap->OnControlEvent(with(MsgEvtAccelGyroChanged{}, 3));
  trap->OnControlEvent(with(MsgEvtAccelGyroTurned{}, 4));
  trap->OnControlEvent(with(MsgEvtAccelGyroAngularVelocityChanged{}, 5));
  trap->OnControlEvent(with(MsgEvtSwipeMoved{}, 6));
  trap->OnControlEvent(with(MsgEvtGyroToggleChanged{}, 7));
  trap->OnControlEvent(MsgEvtTapChanged{});
  EXPECT_EQ(trap->calls, (std::vector<std::string>{"Tap0", "Wheel1", "Spring2", "Moved3", "Turned4", "Shake5",
                                                   "Swipe6", "Toggle7", "Tap-1"}));
}

// A plain trap can receive every one of these calls without overriding anything. LaunchInputEffect
// is included although this trap has no launchers at all.
TEST_F(TrapTest, BaseHandlersChangeNothing) {
  auto* trap = Make();
  trap->_controlId = 3;
  trap->OnTapChanged(MsgEvtTapChanged{});
  trap->OnWheelSpun(MsgEvtWheelSpun{});
  trap->OnSpringManipulated(MsgEvtSpringManipulated{});
  trap->OnAccelerometerMoved(MsgEvtAccelGyroChanged{});
  trap->OnAccelerometerTurned(MsgEvtAccelGyroTurned{});
  trap->OnAccelerometerAngularVelocityChanged(MsgEvtAccelGyroAngularVelocityChanged{});
  trap->OnSwipeMoved(MsgEvtSwipeMoved{});
  trap->OnGyroToggleChanged(MsgEvtGyroToggleChanged{});
  trap->LaunchInputEffect();
  trap->OnMaterialSet();
  trap->OnGamePaused();
  trap->OnGameResumed();
  trap->OnLevelFinished();
  trap->OnDeviceDisconnected();
  EXPECT_EQ(trap->_controlId, 3);
  EXPECT_TRUE(trap->IsTrapEnabled());
  EXPECT_TRUE(trap->GetLaunchSfx());
}

TEST_F(TrapTest, CreationBuildsOneLaunchedListPerLauncher) {
  auto* object = engine::SceneObject::Create("Trap");
  // The object is switched off before the component is added, which holds back the trap's creation
  // step until the launchers are set. On an active object the lists would be built for zero
  // launchers.
  object->SetActive(false);
  auto* trap = object->AddComponent<Trap>();
  trap->_inputFxLaunchers.resize(3);
  // Before its creation step the trap has no lists at all.
  EXPECT_TRUE(trap->launchedInputFx().empty());
  EXPECT_FALSE(trap->IsInputFxLaunched(0));
  object->SetActive(true);
  ASSERT_EQ(trap->launchedInputFx().size(), 3u);
  for (const auto& list : trap->launchedInputFx()) EXPECT_TRUE(list.empty());
  // The indices -1 and 3 lie just outside the three lists and must answer false, just as the empty
  // ones do.
  for (int idx : {-1, 0, 1, 2, 3}) EXPECT_FALSE(trap->IsInputFxLaunched(idx)) << idx;
}

// Loads a trap through the scene reader and checks that each kind of field arrives: numbers as
// enums, flags, references and a nested list of launchers.
TEST_F(TrapTest, FieldsLoadFromSceneData) {
  // A value starting with "@" refers to an id elsewhere in the data, and "#Transform" picks that
  // component of the object. The second launcher leaves out its object and positions, so partial
  // entries must load too.
  const auto data = nlohmann::json::parse(R"({"version": 1, "objects": [
      {"id": "anchor", "name": "Anchor"},
      {"id": "fx", "name": "Sparks", "active": false},
      {"name": "Mover", "components": [{"id": "mover", "type": "TrapPlatform"}]},
      {"name": "Bridge", "components": [{"id": "trap", "type": "Trap", "fields": {
        "_type": 5, "trapEnabled": false, "_controlId": 2, "_controlType": 3,
        "playerIndicatorPosition": "@anchor#Transform", "_combinedTraps": ["@mover"],
        "_launchSfx": false,
        "_inputFxLaunchers": [{"_launcher": "@fx", "_transToLaunch": ["@anchor#Transform"], "_tintMode": 1},
                              {"_tintMode": 2}]}}]}]})");
  // The callback captures the parsed data by reference, so the scene has to be loaded while this
  // function is still running.
  engine::SceneManager::RegisterScene("Traps", [&](engine::Scene& scene, std::string& error) {
    return engine::ReadScene(data, scene, error, "traps.json");
  });
  engine::LogCapture log;
  ASSERT_TRUE(engine::SceneManager::LoadScene("Traps")) << log.Text();
  auto* scene = engine::SceneManager::GetActiveScene();
  // Asks for exactly Trap, so a component of a derived type such as TrapPlatform would not match.
  Trap* trap = scene->Find("Bridge")->GetComponentExact<Trap>();
  ASSERT_NE(trap, nullptr);
  EXPECT_EQ(trap->_type, PlatformType::Bridge);
  EXPECT_FALSE(trap->IsTrapEnabled());
  EXPECT_EQ(trap->_controlId, 2);
  EXPECT_EQ(trap->_controlType, WidgetType::Spin);
  EXPECT_EQ(trap->playerIndicatorPosition.get(), scene->Find("Anchor")->transform());
  ASSERT_EQ(trap->_combinedTraps.size(), 1u);
  EXPECT_EQ(trap->_combinedTraps[0]->name(), "Mover");
  EXPECT_FALSE(trap->GetLaunchSfx());
  ASSERT_EQ(trap->_inputFxLaunchers.size(), 2u);
  EXPECT_EQ(trap->_inputFxLaunchers[0]._launcher->name(), "Sparks");
  ASSERT_EQ(trap->_inputFxLaunchers[0]._transToLaunch.size(), 1u);
  EXPECT_EQ(trap->_inputFxLaunchers[0]._tintMode, Trap::TrapInputFx::TintMode::ParticleSystemStartColor);
  EXPECT_EQ(trap->_inputFxLaunchers[1]._tintMode, Trap::TrapInputFx::TintMode::NoTint);
  // Two lists for two launchers show that the fields were filled before the creation step ran.
  EXPECT_EQ(trap->launchedInputFx().size(), 2u);
}

// Shows what the behaviour kept of the creature.
class PeekingBehaviour : public TrapBehaviour {
  ENGINE_TYPE(PeekingBehaviour, TrapBehaviour)
  Character* creature() const { return character.get(); }
};

// Both links are empty until Init sets them. The behaviour does not keep its trap alive: once the
// trap's object is destroyed, trapController gives null instead of a stale pointer.
TEST_F(TrapTest, TrapBehaviourKeepsCreatureAndTrap) {
  auto* creatureObject = engine::SceneObject::Create("Creature");
  auto* creature = creatureObject->AddComponent<Character>();
  auto* trap = Make<TrapPlatform>();
  auto* behaviour = creatureObject->AddComponent<PeekingBehaviour>();
  EXPECT_EQ(behaviour->creature(), nullptr);
  EXPECT_EQ(behaviour->trapController(), nullptr);
  behaviour->Init(creature, trap, nullptr);
  EXPECT_EQ(behaviour->creature(), creature);
  EXPECT_EQ(behaviour->trapController(), trap);
  engine::Object::DestroyImmediate(trap->sceneObject());
  EXPECT_EQ(behaviour->trapController(), nullptr);
}

// Puts four kinds on one object. Init takes a null creature here, and a lookup by the base type
// must find all four.
TEST_F(TrapTest, PlainTrapBehavioursAreTrapBehaviours) {
  auto* object = engine::SceneObject::Create("Creature");
  std::vector<TrapBehaviour*> all{object->AddComponent<DoorTrapBehaviour>(),
                                  object->AddComponent<ArrowTrapBehaviour>(),
                                  object->AddComponent<TeleportTrapBehaviour>(),
                                  object->AddComponent<ElasticBedTrapBehavior>()};
  auto* trap = Make();
  for (auto* b : all) {
    b->Init(nullptr, trap, nullptr);
    EXPECT_EQ(b->trapController(), trap);
  }
  EXPECT_EQ(object->GetComponents<TrapBehaviour>().size(), 4u);
  // The types must also be registered under these exact names, since scene data names its
  // components by such strings. Note the spelling of ElasticBedTrapBehavior, without the u.
  for (const char* name : {"TrapBehaviour", "DoorTrapBehaviour", "ArrowTrapBehaviour", "TeleportTrapBehaviour",
                           "ElasticBedTrapBehavior", "Trap", "TrapPlatform", "Platform"})
    EXPECT_NE(engine::TypeInfo::FindByName(name), nullptr) << name;
}

}  // namespace
