/*
 * Checks how an extent volume makes the rail camera follow its listed objects while creatures are
 * inside, and how it lets them go. Each test starts from a scene with one creature inside and one
 * outside, then moves creatures or raises the play's rescue and death events. Results are read
 * from the camera's follow state and from the volume's list of creatures inside. Entries and exits
 * by movement need frames to be run before they show, while a death takes effect within the event
 * itself.
 */
#include <gtest/gtest.h>

#include "tests/creatures/VolumesScene.h"
#include "cameras/RailCamera.h"
#include "creatures/OnTriggerEnterExtent.h"
#include "level/BlorinInGame.h"
#include "level/PlayingSubstate.h"

namespace volumetest {
namespace {

// An extent volume around the origin (where the first creature stands) with two extra objects
// to frame, and a second creature waiting outside.
class ExtentTest : public VolumesTest {
 protected:
  void SetUp() override {
    VolumesTest::SetUp();
    rail = Level().rail;
    first = static_cast<BlorinInGame*>(c);
    // The volume is 3 wide and so ends at x = 1.5, which leaves this creature well clear of it.
    second = LevelCreature(Vector3(6, 0.02f, 0));
    for (const char* name : {"Tower", "Tree"}) {
      auto* object = engine::SceneObject::Create(name);
      object->transform()->SetPosition(Vector3(0, 5, 30));
      extras.push_back(object);
    }
    extent = Volume<OnTriggerEnterExtent>("Extent", Vector3(0, 0.5f, 0), Vector3(3, 2, 3));
    for (auto* object : extras) extent->objectsToFollow.emplace_back(object);
  }

  void Place(Character* who, const Vector3& feet) {
    who->transform()->SetPosition(feet);
    engine.RunFrames(2);
  }

  bool Framed() const { return rail->IsFollowing(extras[0]) && rail->IsFollowing(extras[1]); }
  // Not the negation of Framed: with only one of the two objects followed, both functions return
  // false, so a half-done change fails either check.
  bool Unframed() const { return !rail->IsFollowing(extras[0]) && !rail->IsFollowing(extras[1]); }

  RailCamera* rail = nullptr;
  BlorinInGame* first = nullptr;
  BlorinInGame* second = nullptr;
  std::vector<engine::SceneObject*> extras;
  OnTriggerEnterExtent* extent = nullptr;
};

TEST_F(ExtentTest, TheObjectsStayFramedUntilTheLastCreatureLeft) {
  ASSERT_TRUE(Unframed());
  engine.RunFrames(2);
  EXPECT_TRUE(Framed()) << "from the first entry";
  Place(second, Vector3(0.5f, 0.02f, 0.5f));
  EXPECT_EQ(extent->blorinsInside().size(), 2u);
  Place(first, Vector3(-6, 0.02f, 0));
  EXPECT_EQ(extent->blorinsInside().size(), 1u);
  EXPECT_TRUE(Framed()) << "one creature is still inside";
  Place(second, Vector3(6, 0.02f, 6));
  EXPECT_TRUE(extent->blorinsInside().empty());
  EXPECT_TRUE(Unframed());
}

TEST_F(ExtentTest, ARescuedCreatureCountsAsInsideForThreeMoreSeconds) {
  engine.RunFrames(2);
  ASSERT_TRUE(Framed());
  PlayingSubstate::onBlorinRescuedEvent.Raise(1, first);
  const float start = engine::Time::time();
  // The 4 second limit only has to exceed the delay. The predicate is tested after whole frames,
  // hence the tolerance on the measured time.
  ASSERT_TRUE(RunSecondsUntil([&] { return Unframed(); }, 4.0f));
  EXPECT_NEAR(engine::Time::time() - start, OnTriggerEnterExtent::DELAY_REMOVE, 0.05f);
  EXPECT_TRUE(extent->blorinsInside().empty());
}

TEST_F(ExtentTest, ADeadCreatureLeavesAtOnce) {
  engine.RunFrames(2);
  ASSERT_TRUE(Framed());
  // No frame runs between the event and the checks, so the removal has to happen inside the
  // handler.
  PlayingSubstate::onBlorinDeadEvent.Raise(first);
  EXPECT_TRUE(Unframed());
  EXPECT_TRUE(extent->blorinsInside().empty());
}

TEST_F(ExtentTest, ARescueOfACreatureOutsideChangesNothing) {
  engine.RunFrames(2);
  PlayingSubstate::onBlorinRescuedEvent.Raise(1, second);
  PlayingSubstate::onBlorinDeadEvent.Raise(second);
  // Long enough to outlast the rescue delay, so a wrongly scheduled removal would show up here.
  engine.RunFrames(200);
  EXPECT_TRUE(Framed());
  EXPECT_EQ(extent->blorinsInside().size(), 1u);
}

TEST_F(ExtentTest, DoNotRemoveFramesForGoodAndSwitchesTheVolumeOff) {
  // Set before the first frame, because the first entry already acts on it.
  extent->doNotRemove = true;
  engine.RunFrames(2);
  EXPECT_TRUE(Framed());
  EXPECT_FALSE(extent->sceneObject()->activeSelf());
  Place(first, Vector3(-6, 0.02f, 0));
  PlayingSubstate::onBlorinDeadEvent.Raise(first);
  engine.RunFrames(200);
  EXPECT_TRUE(Framed());
}

TEST_F(ExtentTest, ASwitchedOffVolumeNoLongerHearsDeathsAfterItIsBackOn) {
  engine.RunFrames(2);
  ASSERT_TRUE(Framed());
  extent->sceneObject()->SetActive(false);
  extent->sceneObject()->SetActive(true);
  PlayingSubstate::onBlorinDeadEvent.Raise(first);
  EXPECT_TRUE(Framed());
}

TEST_F(ExtentTest, ADestroyedCreatureStillLeavesAfterItsRescue) {
  Place(second, Vector3(0.5f, 0.02f, 0.5f));
  ASSERT_EQ(extent->blorinsInside().size(), 2u);
  PlayingSubstate::onBlorinRescuedEvent.Raise(1, first);
  PlayingSubstate::onBlorinRescuedEvent.Raise(2, second);
  engine::Object::DestroyImmediate(first->sceneObject());
  // The inherited pointer refers to the creature just destroyed, so it is cleared; first dangles
  // too and must not be used from here on.
  c = nullptr;
  engine.RunFrames(200);
  EXPECT_TRUE(extent->blorinsInside().empty());
  EXPECT_TRUE(Unframed());
}

TEST_F(NoRailTest, AnExtentWithoutARailCameraFramesNothing) {
  // Capturing starts before the volume is built, since the message is expected as soon as it
  // exists.
  engine::LogCapture log;
  auto* extent = Volume<OnTriggerEnterExtent>("Extent", Vector3(0, 0.5f, 0), Vector3(3, 2, 3));
  EXPECT_TRUE(log.Contains("found no rail camera"));
  extent->objectsToFollow.emplace_back(engine::SceneObject::Create("Tower"));
  engine.RunFrames(3);
  EXPECT_EQ(extent->blorinsInside().size(), 1u);
}

}  // namespace
}  // namespace volumetest
