/*
 * Checks where the rail camera places itself so that its targets fit into the picture, and when it
 * follows creatures at all. The fixture lays out a straight rail and one rail camera, and its
 * tests call the camera and its configuration directly, without running frames. Some compare the
 * result with fixed points, others put a real camera there and project the targets back through
 * it. The last tests run frames and raise events to see which targets are followed. The fixture
 * creates no main camera, so a test that needs one has to create and tag it before it asks for a
 * framing.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/cameras/CameraLevel.h"
#include "creatures/OnTriggerEnterExtent.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "level/BlorinInGame.h"

namespace cameratest {
namespace {

// A rail from (-10, 0, 0) to (10, 0, 0) and a rail camera at (3, 4, -20) looking along +z; the
// main camera's default lens on a 16:9 screen.
class Framing : public ::testing::Test {
 protected:
  // Nothing hands the configuration to the rail camera. The expected rail positions come out only
  // if the camera finds it, since without a rail it stays where it stands.
  void SetUp() override {
    auto* configObject = engine::SceneObject::Create("Cameras");
    config = configObject->AddComponent<RailCameraConfig>();
    auto* points = engine::SceneObject::Create("RailPoints", configObject->transform());
    p0 = engine::SceneObject::Create("R0", points->transform())->transform();
    p1 = engine::SceneObject::Create("R1", points->transform())->transform();
    p0->SetPosition({-10.0f, 0.0f, 0.0f});
    p1->SetPosition({10.0f, 0.0f, 0.0f});
    config->railPointsParent = points->transform();
    auto* railObject = engine::SceneObject::Create("RailCamera");
    railObject->transform()->SetPosition({3.0f, 4.0f, -20.0f});
    rail = railObject->AddComponent<RailCamera>();
    rail->minDistance = 5.0f;
    rail->maxDistance = 20.0f;
  }

  engine::SceneObject* Target(const engine::Vector3& at) {
    auto* target = engine::SceneObject::Create("Target");
    target->transform()->SetPosition(at);
    return target;
  }

  engine::Engine engine;
  RailCameraConfig* config = nullptr;
  RailCamera* rail = nullptr;
  engine::Transform* p0 = nullptr;
  engine::Transform* p1 = nullptr;
};

TEST_F(Framing, TheRailPositionIsOnTheViewAxisAtTheNearDistance) {
  // The rail point level with the camera is (3, 0, 0). Five units back against the view direction
  // +z give (3, 0, -5), so the camera's own height of 4 and depth of -20 drop out.
  EXPECT_TRUE(Near(rail->GetPositionOnRail(), {3.0f, 0.0f, -5.0f}));
}

TEST_F(Framing, ARailAlongTheViewAxisGivesTheCamerasOwnPosition) {
  p0->SetPosition({0.0f, 0.0f, -10.0f});
  p1->SetPosition({0.0f, 0.0f, 10.0f});
  // With the rail parallel to the view no single rail point lies across from the camera, so its
  // own position comes back unchanged, height included.
  EXPECT_TRUE(Near(rail->GetPositionOnRail(), {3.0f, 4.0f, -20.0f}));
}

struct FramingCase {
  const char* name;
  std::vector<engine::Vector3> targets;
  float maxDistance;
  engine::Vector3 expected;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// parameter type. Without it a failure would show the raw bytes of the struct.
void PrintTo(const FramingCase& c, std::ostream* os) { *os << c.name; }

class FramingCases : public Framing, public ::testing::WithParamInterface<FramingCase> {};

TEST_P(FramingCases, GivesTheFramingPoint) {
  const FramingCase& c = GetParam();
  // The near distance stays at the fixture's 5. The rail ends at x = 10, yet a target at x = 40
  // pulls the camera to x = 40: the rail gives the line to move along, not its limits. In depth
  // the far limit has the last word, so 20 gives z = -20, and 2 gives z = -2 although the near
  // distance asks for 5.
  rail->maxDistance = c.maxDistance;
  std::vector<engine::SceneObject*> targets;
  for (const auto& at : c.targets) targets.push_back(Target(at));
  EXPECT_TRUE(Near(rail->GetCameraPosition(targets), c.expected)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FramingCases,
    ::testing::Values(
        FramingCase{"nothing to frame: the rail position", {}, 20.0f, {3.0f, 0.0f, -5.0f}},
        FramingCase{"a target in view: the camera stays near", {{3.0f, 0.0f, 10.0f}}, 20.0f, {3.0f, 0.0f, -5.0f}},
        // Level with the target along the rail, backed off as far as the far limit lets it.
        FramingCase{"a target far right: along the rail and back", {{40.0f, 0.0f, 0.0f}}, 20.0f, {40.0f, 0.0f, -20.0f}},
        FramingCase{"a far limit below the near one wins", {{40.0f, 0.0f, 0.0f}}, 2.0f, {40.0f, 0.0f, -2.0f}}),
    [](const ::testing::TestParamInfo<FramingCase>& info) {
      std::string name = info.param.name;
      // Colons count as well as spaces here, so "nothing to frame: the rail position" ends as
      // nothing_to_frame__the_rail_position. The cast is needed because isalnum is undefined for
      // negative char values. Two names that differ only in such characters would collide, which
      // gtest rejects.
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST_F(Framing, InactiveTargetsAreNotFramed) {
  auto* off = Target({40.0f, 0.0f, 0.0f});
  off->SetActive(false);
  // Both the inactive object and the null entry are skipped, which leaves the same result as an
  // empty list.
  EXPECT_TRUE(Near(rail->GetCameraPosition({off, nullptr}), {3.0f, 0.0f, -5.0f}));
}

TEST_F(Framing, MarginsThatLeaveNoViewDoNotBreakTheFraming) {
  rail->horizontalMargin = 1.0f;
  rail->verticalMargin = 1.0f;
  const engine::Vector3 at = rail->GetCameraPosition({Target({40.0f, 0.0f, 0.0f})});
  EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << engine::ToString(at);
}

// The picture seen from the framing point keeps every target, head room included, inside the
// view: checked through the main camera's own world-to-screen conversion.
struct InPictureCase {
  const char* name;
  engine::Vector3 railCameraEuler;
  std::vector<engine::Vector3> targets;
};

void PrintTo(const InPictureCase& c, std::ostream* os) { *os << c.name; }

class KeepsInPicture : public Framing, public ::testing::WithParamInterface<InPictureCase> {};

TEST_P(KeepsInPicture, EveryFollowedCreatureIsOnScreen) {
  const InPictureCase& c = GetParam();
  // A far limit this large keeps the distance clamp out of the way; with the fixture's 20 the wide
  // cases could be cut off by the limit instead of being framed.
  rail->maxDistance = 200.0f;
  rail->verticalMargin = 0.1f;
  rail->horizontalMargin = 0.1f;
  rail->transform()->SetRotation(engine::Euler(c.railCameraEuler));
  auto* cameraObject = engine::SceneObject::Create("MainCamera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  std::vector<engine::SceneObject*> targets;
  for (const auto& at : c.targets) targets.push_back(Target(at));
  const engine::Vector3 at = rail->GetCameraPosition(targets);
  cameraObject->transform()->SetPositionAndRotation(at, rail->transform()->rotation());
  for (const auto& target : c.targets)
    for (const engine::Vector3& point : {target, target + engine::Vector3(0.0f, 1.0f, 0.0f)}) {
      const engine::Vector3 seen = camera->WorldToViewportPoint(point);
      // Depth is checked on its own because a point behind the camera can still project to x and y
      // values between 0 and 1.
      EXPECT_GT(seen.z, 0.0f) << engine::ToString(point) << " is behind the camera";
      EXPECT_TRUE(seen.x >= -1e-3f && seen.x <= 1.0f + 1e-3f && seen.y >= -1e-3f && seen.y <= 1.0f + 1e-3f)
          << engine::ToString(point) << " is seen at " << engine::ToString(seen) << " from " << engine::ToString(at);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, KeepsInPicture,
    ::testing::Values(
        InPictureCase{"one_in_front", {0.0f, 0.0f, 0.0f}, {{0.0f, 0.0f, 10.0f}}},
        InPictureCase{"a_wide_row", {0.0f, 0.0f, 0.0f}, {{-30.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 5.0f}, {35.0f, 0.0f, 5.0f}}},
        InPictureCase{"a_tall_stack", {0.0f, 0.0f, 0.0f}, {{2.0f, -15.0f, 8.0f}, {2.0f, 20.0f, 8.0f}}},
        InPictureCase{"far_off_to_the_right", {0.0f, 0.0f, 0.0f}, {{60.0f, 3.0f, 2.0f}}},
        InPictureCase{"spread_in_depth", {0.0f, 0.0f, 0.0f}, {{-10.0f, 0.0f, 0.0f}, {12.0f, 4.0f, 40.0f}, {0.0f, -6.0f, 20.0f}}},
        InPictureCase{"looking_down", {30.0f, 0.0f, 0.0f}, {{-12.0f, 0.0f, 10.0f}, {15.0f, 0.0f, 14.0f}, {0.0f, 2.0f, 25.0f}}},
        InPictureCase{"looking_down_and_aside", {35.0f, 20.0f, 0.0f}, {{-20.0f, 0.0f, 10.0f}, {18.0f, 5.0f, 30.0f}}}),
    [](const ::testing::TestParamInfo<InPictureCase>& info) { return std::string(info.param.name); });

// The framing measures the main camera's own picture, which need not be the screen's shape.
TEST_F(Framing, ASquarePictureKeepsAWideRowInView) {
  rail->maxDistance = 200.0f;
  auto* cameraObject = engine::SceneObject::Create("MainCamera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  // At equal height a square picture is only 9/16 as wide as a 16:9 one. A framing worked out for
  // the wider shape would stand too close and lose the ends of this row, which is 65 units long.
  camera->SetAspect(1.0f);
  const std::vector<engine::Vector3> row = {{-30.0f, 0.0f, 5.0f}, {35.0f, 0.0f, 5.0f}};
  std::vector<engine::SceneObject*> targets;
  for (const auto& at : row) targets.push_back(Target(at));
  // Setting the position is enough here: neither the rail camera nor this one has been turned, so
  // both look along +z.
  cameraObject->transform()->SetPosition(rail->GetCameraPosition(targets));
  for (const auto& target : row) {
    const engine::Vector3 seen = camera->WorldToViewportPoint(target);
    EXPECT_TRUE(seen.x >= -1e-3f && seen.x <= 1.0f + 1e-3f) << engine::ToString(target) << " at " << engine::ToString(seen);
  }
}

// The debug view shows a yellow line from a target beyond an edge to its edge point, and a cyan
// one from the rail position to the rail.
TEST_F(Framing, TheFramingDrawsItsDebugLines) {
  const engine::Vector3 yellow(1.0f, 0.92f, 0.016f), cyan(0.0f, 1.0f, 1.0f);
  rail->GetCameraPosition({Target({40.0f, 0.0f, 0.0f})});
  int yellows = 0, cyans = 0;
  for (const engine::DebugLine& line : engine::DebugLines::lines()) {
    if (Near(engine::Vector3(line.color), yellow)) {
      ++yellows;
      EXPECT_TRUE(Near(line.from, {40.0f, 0.0f, 0.0f})) << engine::ToString(line.from);
    }
    if (Near(engine::Vector3(line.color), cyan)) {
      ++cyans;
      EXPECT_TRUE(Near(line.from, {3.0f, 0.0f, -5.0f}) && Near(line.to, {3.0f, 0.0f, 0.0f}))
          << engine::ToString(line.from) << " to " << engine::ToString(line.to);
    }
  }
  EXPECT_EQ(yellows, 1);
  EXPECT_EQ(cyans, 1);
}

TEST_F(Framing, AFieldOfViewOfZeroGivesNoNaN) {
  auto* cameraObject = engine::SceneObject::Create("MainCamera");
  cameraObject->SetTag("MainCamera");
  // The tangent of half this angle is 0, and a division by it would give infinity or NaN. The two
  // targets lie on opposite sides, so more than one edge is involved.
  cameraObject->AddComponent<engine::Camera>()->fieldOfView = 0.0f;
  const engine::Vector3 at = rail->GetCameraPosition({Target({40.0f, 0.0f, 0.0f}), Target({-5.0f, 8.0f, 3.0f})});
  EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << engine::ToString(at);
}

// Before the first creature is out the camera frames the start volume's objects first, then the
// start tubes' markers when _extentStart is on.
TEST_F(Framing, TheStartVolumesObjectsAreTheFirstInitialTargets) {
  auto* volumeObject = engine::SceneObject::Create("StartExtents");
  volumeObject->SetActive(false);
  auto* volume = volumeObject->AddComponent<OnTriggerEnterExtent>();
  auto* a = Target({1.0f, 0.0f, 0.0f});
  auto* b = Target({2.0f, 0.0f, 0.0f});
  volume->objectsToFollow = {a, b};
  EXPECT_TRUE(config->GetInitialTargets().empty()) << "no volume, no start tubes";
  config->startExtents = volume;
  // The flag makes no difference in this scene because it holds no start tubes whose markers could
  // be added. The comparison also fixes the order of the objects, a before b.
  for (bool extentStart : {true, false}) {
    config->_extentStart = extentStart;
    EXPECT_EQ(config->GetInitialTargets(), (std::vector<engine::SceneObject*>{a, b})) << extentStart;
  }
}

TEST(RailWithoutRail, StaysWhereItStandsWithOneErrorLine) {
  engine::Engine engine;
  engine::LogCapture log;
  auto* railObject = engine::SceneObject::Create("RailCamera");
  railObject->transform()->SetPosition({1.0f, 2.0f, 3.0f});
  auto* rail = railObject->AddComponent<RailCamera>();
  engine.RunFrames(5);
  EXPECT_TRUE(Near(railObject->transform()->position(), {1.0f, 2.0f, 3.0f}));
  // Five frames have run by now, so a count of one shows that the error is logged once and not in
  // every frame.
  EXPECT_EQ(log.Count("[RailCamera] The rail needs"), 1);
  EXPECT_TRUE(Near(rail->GetCameraPosition({}), {1.0f, 2.0f, 3.0f}));
}

// In a level: the rail camera frames the followed creatures only while the playing substate has
// creatures in play, and its initial targets otherwise.
TEST(RailInLevel, FollowsOnlyWhileCreaturesAreInPlay) {
  engine::Engine engine;
  LevelOptions options;
  options.countDown = false;
  options.traveling = false;
  CameraLevel level(options);
  level.Start();
  // With the countdown and the traveling switched off, Start has to lead straight to the playing
  // substate. The rest of the test means nothing otherwise, hence the fatal assertions.
  ASSERT_EQ(level.substates->currentSubstate.get(), level.playing);
  ASSERT_TRUE(level.rail->enabled());
  auto* far = engine::SceneObject::Create("Creature");
  far->transform()->SetPosition({40.0f, 0.0f, 0.0f});
  level.rail->FollowCharacter(far);
  engine.RunFrames(2);
  // The rail camera object starts at (0, 5, -10): its rail position is (0, 0, -5).
  EXPECT_TRUE(Near(level.rail->transform()->position(), {0.0f, 0.0f, -5.0f})) << "nobody in play yet";
  // Set by hand, because the followed object is a bare scene object that the level never spawned
  // and does not count.
  level.playing->blorinsInGame = 1;
  engine.RunFrames(2);
  EXPECT_NEAR(level.rail->transform()->position().x, 40.0f, 1e-3f);
  // Nobody in play again: the creature is no longer chased, and with no start tube to frame the
  // camera keeps its rail position.
  level.playing->blorinsInGame = 0;
  // Moved to the opposite side, so a camera that still chased it would leave x = 40.
  far->transform()->SetPosition({-40.0f, 0.0f, 0.0f});
  engine.RunFrames(2);
  // The rail position takes its x from where the camera stands, as with x = 3 in the fixture.
  // Standing at 40 it therefore gets 40 again and does not return to 0.
  EXPECT_NEAR(level.rail->transform()->position().x, 40.0f, 1e-3f);
}

TEST(RailInLevel, SpawnedRescuedAndDeadCreaturesJoinAndLeaveTheFollowList) {
  engine::Engine engine;
  LevelOptions options;
  options.countDown = false;
  options.traveling = false;
  CameraLevel level(options);
  level.Start();
  // The rail camera listens from its first frame on.
  engine.Step();
  auto* object = engine::SceneObject::Create("Blorin");
  object->SetActive(false);
  // Never woken: only its object is followed.
  auto* blorin = object->AddComponent<BlorinInGame>();
  PlayingSubstate::onBlorinSpawnedEvent.Raise(blorin);
  EXPECT_TRUE(level.rail->IsFollowing(object));
  PlayingSubstate::onBlorinRescuedEvent.Raise(1, blorin);
  EXPECT_FALSE(level.rail->IsFollowing(object));
  // The rescue has just removed the object, so it has to join again; otherwise the check after the
  // death would hold without the death event doing anything.
  PlayingSubstate::onBlorinSpawnedEvent.Raise(blorin);
  PlayingSubstate::onBlorinDeadEvent.Raise(blorin);
  EXPECT_FALSE(level.rail->IsFollowing(object));
}

}  // namespace
}  // namespace cameratest
