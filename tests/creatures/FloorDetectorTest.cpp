/*
 * Holds creatures still above small slabs and checks what the floor sensor reads from its three
 * rays: the majority platform type, whether there is floor, and the current platform. EventLog
 * subscribes to the sensor and records its events as text, so the later tests can compare both
 * content and order. The first frame reports a recovered floor whatever lies below, which is why
 * the tests run several frames before they trust a reading or clear the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/creatures/BodyScene.h"
#include "engine/math/Rotation.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"

namespace bodytest {
namespace {

// What lies under one ray of the three-ray ring.
enum class Under { Void, Path, Elevator, Bare };

// What the three rays hit, in ring order, and the reading that must follow. Type and floor are
// separate results: a ray can find floor without contributing a type.
struct RingCase {
  const char* name;
  Under rays[3];
  PlatformType type;
  bool floor;
  int firstPlatformRay;  // the ray whose platform becomes current, -1 for none
};

// Where ray i of a ring of three around the feet meets the ground.
Vector3 RayPoint(const Vector3& feet, int i) {
  // For feet at the origin, ray 0 lands at (0, 0, 0.2), ray 1 at about (0.17, 0, -0.1) and ray 2
  // at about (-0.17, 0, -0.1). The points are some 0.35 apart, so a slab 0.1 wide lies under one
  // ray only.
  return feet + engine::AngleAxis(120.0f * float(i), Vector3(0, 1, 0)) * Vector3(0, 0, 1) * 0.2f;
}

class FloorSensor : public BodyTest {
 protected:
  // A creature held in place (kinematic), so that the rays alone decide.
  Character* Held(const Vector3& feet) {
    Character* c = Creature(feet);
    c->rigidBody()->SetIsKinematic(true);
    return c;
  }
};

class Ring : public FloorSensor, public ::testing::WithParamInterface<RingCase> {};

TEST_P(Ring, MajorityTypeAndFloor) {
  const RingCase& rc = GetParam();
  const Vector3 feet(0, 0, 0);
  // Slots stay null for Void and Bare, since neither has a Platform that could become current.
  std::vector<Platform*> platforms(3, nullptr);
  for (int i = 0; i < 3; ++i) {
    const Vector3 at = RayPoint(feet, i);
    const Vector3 size(0.1f, 0.2f, 0.1f);
    switch (rc.rays[i]) {
      case Under::Void:
        break;
      case Under::Path:
        platforms[size_t(i)] = Slab("Path" + std::to_string(i), at, size, PlatformType::Path);
        break;
      case Under::Elevator:
        platforms[size_t(i)] = Slab("Elevator" + std::to_string(i), at, size, PlatformType::Elevator);
        break;
      case Under::Bare: {
        auto* o = engine::SceneObject::Create("Bare" + std::to_string(i));
        // Lowered by half its height of 0.2, which puts the top face level with the feet.
        o->transform()->SetPosition(at - Vector3(0, 0.1f, 0));
        o->AddComponent<engine::BoxCollider>()->SetSize(size);
        o->SetTag("Walkable");
        break;
      }
    }
  }
  Character* c = Held(feet);
  // One frame would be too few for AllVoid, because the sensor begins by reporting floor even in
  // mid-air.
  engine.RunFrames(3);
  FloorDetector* sensor = c->floorDetector();
  EXPECT_EQ(sensor->_currPlatformType, rc.type);
  EXPECT_EQ(sensor->_hasFloor, rc.floor);
  EXPECT_EQ(c->IsTouchingGround(), rc.floor);
  // Depends on hits and not on types: one Bare ray gives the type None, yet the answer here must
  // be false.
  EXPECT_EQ(sensor->noRaysHittingFloor(), rc.rays[0] == Under::Void && rc.rays[1] == Under::Void &&
                                              rc.rays[2] == Under::Void);
  Platform* expected = rc.firstPlatformRay >= 0 ? platforms[size_t(rc.firstPlatformRay)] : nullptr;
  EXPECT_EQ(sensor->_currPlatform.get(), expected);
  // The body keeps what the sensor reported.
  EXPECT_EQ(c->_currentPlatformType, rc.type);
  EXPECT_EQ(c->_currPlatform.get(), expected);
}

// In TieIsNone, one Path against one Elevator gives no majority, so type and platform are empty
// although there is floor. In ElevatorMajority the current platform comes from ray 1, the first of
// the winning type, and not from ray 0. In BareCountsForNothing a single Path wins over two
// untyped hits.
INSTANTIATE_TEST_SUITE_P(
    Cases, Ring,
    ::testing::Values(
        RingCase{"AllPath", {Under::Path, Under::Path, Under::Path}, PlatformType::Path, true, 0},
        RingCase{"TwoPathOneVoid", {Under::Void, Under::Path, Under::Path}, PlatformType::Path, true, 1},
        RingCase{"TieIsNone", {Under::Path, Under::Elevator, Under::Void}, PlatformType::None, true, -1},
        RingCase{"AllVoid", {Under::Void, Under::Void, Under::Void}, PlatformType::None, false, -1},
        RingCase{"ElevatorMajority", {Under::Path, Under::Elevator, Under::Elevator}, PlatformType::Elevator, true, 1},
        RingCase{"BareColliderIsFloorOfNoType", {Under::Bare, Under::Void, Under::Void}, PlatformType::None, true, -1},
        RingCase{"BareCountsForNothing", {Under::Bare, Under::Bare, Under::Path}, PlatformType::Path, true, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Records the sensor's events in the order they come, with what the body holds at that moment.
class EventLog : public engine::Behaviour {
 public:
  ENGINE_TYPE(EventLog, engine::Behaviour)
  void Watch(Character* c) {
    // Set before subscribing, because OnLost reads the body through it.
    character = c;
    FloorDetector* sensor = c->floorDetector();
    sensor->onPlatformTypeChangedEvent.Add(this, &EventLog::OnPlatform);
    sensor->onFloorLosedEvent.Add(this, &EventLog::OnLost);
    sensor->onFloorRecoveredEvent.Add(this, &EventLog::OnRecovered);
  }
  void OnPlatform(PlatformType type, Platform* platform) {
    // The platform is null when the type falls back to None, and then only the number is written:
    // "platform 0" as against "platform 1 Ground".
    events.push_back("platform " + std::to_string(int(type)) + (platform ? " " + platform->sceneObject()->name() : ""));
  }
  // Reads the body's type at the moment of the event. A 0 after leaving a Path shows that the
  // platform change had already reached the body when the floor was lost.
  void OnLost() { events.push_back("lost with body type " + std::to_string(int(character->_currentPlatformType))); }
  void OnRecovered() { events.push_back("recovered"); }
  engine::Ref<Character> character;
  std::vector<std::string> events;
};

TEST_F(FloorSensor, FirstFrameReportsFloorOnceEvenInMidAir) {
  Character* c = Held(Vector3(0, 5, 0));
  auto* log = engine::SceneObject::Create("Log")->AddComponent<EventLog>();
  log->Watch(c);
  engine.Step();
  ASSERT_FALSE(log->events.empty());
  EXPECT_EQ(log->events.front(), "recovered");
  engine.RunFrames(2);
  // No platform entry appears, because the type was None from the start and mid-air doesn't change
  // it.
  EXPECT_EQ(log->events, (std::vector<std::string>{"recovered", "lost with body type 0"}));
  EXPECT_FALSE(c->IsTouchingGround());
}

TEST_F(FloorSensor, PlatformChangeComesBeforeTheFloorEvent) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(2, 0.2f, 2), PlatformType::Path);
  Character* c = Held(Vector3(0, 0, 0));
  auto* log = engine::SceneObject::Create("Log")->AddComponent<EventLog>();
  log->Watch(c);
  engine.RunFrames(3);
  // Only at the start does the floor event come first, as it is raised before a platform has been
  // read. On the later moves the platform change leads.
  EXPECT_EQ(log->events, (std::vector<std::string>{"recovered", "platform 1 Ground"}));
  log->events.clear();
  // Off the edge: the platform type goes first, the floor is lost after it.
  c->transform()->SetPosition(Vector3(5, 0, 0));
  engine.RunFrames(2);
  EXPECT_EQ(log->events, (std::vector<std::string>{"platform 0", "lost with body type 0"}));
  EXPECT_TRUE(c->states()->currentState.get() == c->states()->appearingPipe.get())
      << "the appearing state ignores a lost floor";
  // The hits must be emptied as well, so that nobody reads the collider of a floor already left.
  for (const auto& hit : c->floorDetector()->hits()) EXPECT_FALSE(hit.collider);
  log->events.clear();
  c->transform()->SetPosition(Vector3(0, 0, 0));
  engine.RunFrames(2);
  EXPECT_EQ(log->events, (std::vector<std::string>{"platform 1 Ground", "recovered"}));
}

TEST_F(FloorSensor, SamePlatformTypeRaisesNoChange) {
  Platform* first = Slab("First", Vector3(0, 0, 0), Vector3(1, 0.2f, 2), PlatformType::Path);
  Slab("Second", Vector3(1.0f, 0, 0), Vector3(1, 0.2f, 2), PlatformType::Path);
  Character* c = Held(Vector3(0, 0, 0));
  auto* log = engine::SceneObject::Create("Log")->AddComponent<EventLog>();
  log->Watch(c);
  engine.RunFrames(3);
  // At x = 1 the rays reach from about 0.83 to 1.17, which is wholly over Second.
  c->transform()->SetPosition(Vector3(1.0f, 0, 0));
  engine.RunFrames(3);
  EXPECT_EQ(log->events, (std::vector<std::string>{"recovered", "platform 1 First"}));
  // Still First, although the creature now stands on Second: the platform reference is renewed
  // with a change of type, not with a change of object.
  EXPECT_EQ(c->_currPlatform.get(), first);
}

TEST_F(FloorSensor, ForceLostAndAlwaysHasFloor) {
  Character* c = Held(Vector3(0, 5, 0));
  FloorDetector* sensor = c->floorDetector();
  // Must be set before the first frames, or the creature at height 5 would report its floor lost.
  sensor->_always_hasFloor = true;
  auto* log = engine::SceneObject::Create("Log")->AddComponent<EventLog>();
  log->Watch(c);
  engine.RunFrames(3);
  EXPECT_EQ(log->events, (std::vector<std::string>{"recovered"}));
  log->events.clear();
  // Raises both events inside the call, even with the override set and the type already None. The
  // override only gives the floor back on the next frame.
  sensor->ForceLost();
  EXPECT_EQ(log->events, (std::vector<std::string>{"platform 0", "lost with body type 0"}));
  engine.RunFrames(1);
  EXPECT_EQ(log->events.back(), "recovered");
  EXPECT_TRUE(sensor->_hasFloor);
}

TEST_F(FloorSensor, SmoothLostRaisesNoFloorEvent) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(2, 0.2f, 2), PlatformType::Path);
  Character* c = Held(Vector3(0, 0, 0));
  auto* log = engine::SceneObject::Create("Log")->AddComponent<EventLog>();
  log->Watch(c);
  engine.RunFrames(3);
  log->events.clear();
  c->floorDetector()->SetEnabled(false);
  // Works on a switched-off sensor too. Unlike ForceLost it raises no lost event, so a listener to
  // that event isn't told although _hasFloor turns false.
  c->floorDetector()->SmoothLost();
  EXPECT_EQ(log->events, (std::vector<std::string>{"platform 0"}));
  EXPECT_FALSE(c->floorDetector()->_hasFloor);
  for (const auto& hit : c->floorDetector()->hits()) EXPECT_FALSE(hit.collider);
}

TEST_F(FloorSensor, SwitchedOffSensorKeepsItsReadings) {
  Platform* ground = Slab("Ground", Vector3(0, 0, 0), Vector3(2, 0.2f, 2), PlatformType::Path);
  Character* c = Held(Vector3(0, 0, 0));
  engine.RunFrames(3);
  // Switching the sensor off clears nothing. It goes on claiming floor and Ground from (5, 5, 0),
  // so code that needs a fresh start has to call SmoothLost or ForceLost.
  c->floorDetector()->SetEnabled(false);
  c->transform()->SetPosition(Vector3(5, 5, 0));
  engine.RunFrames(3);
  EXPECT_TRUE(c->floorDetector()->_hasFloor);
  EXPECT_EQ(c->floorDetector()->_currPlatform.get(), ground);
}

TEST_F(FloorSensor, NonWalkableFloorIsNoLandingAndNamesTheObject) {
  Slab("Spikes", Vector3(0, 0, 0), Vector3(2, 0.2f, 2), PlatformType::Path, false);
  Character* c = Held(Vector3(0, 3, 0));
  engine.RunFrames(3);
  auto* wrapper = c->animatorWrapper();
  // Cleared by hand after the opening frames, so that a true value at the end could only come from
  // the move onto Spikes.
  wrapper->SetBool(Tolvan::Blorins::HashBlorins::_hashHasFloor, false);
  engine::LogCapture capture;
  c->transform()->SetPosition(Vector3(0, 0, 0));
  engine.RunFrames(2);
  // The sensor does count the spikes as floor; what is refused is the landing, so the animator
  // flag stays false.
  EXPECT_TRUE(c->floorDetector()->_hasFloor);
  EXPECT_TRUE(capture.Contains("Spikes is not walkable"));
  EXPECT_FALSE(wrapper->GetBool(Tolvan::Blorins::HashBlorins::_hashHasFloor)) << "no landing on it";
}

}  // namespace
}  // namespace bodytest
