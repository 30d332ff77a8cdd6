#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "cameras/CameraTraveling.h"
#include "cameras/SplineLocator.h"
#include "creatures/Character.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Renderer.h"
#include "framework/core/BoxColliderGizmos.h"
#include "framework/core/CollisionEventsDetector.h"
#include "framework/core/EnableNotifier.h"
#include "framework/core/Layers.h"
#include "framework/core/MGizmo.h"
#include "framework/core/TargetFollower.h"
#include "framework/core/TestBorrar.h"
#include "framework/platform/DummyPlatformManagerSinglePlayer.h"
#include "framework/platform/PlatformManagerBlorinsWorld.h"
#include "framework/web/UserTracker.h"
#include "genome/TestBoneBlending.h"
#include "input/GestureRecognitionManager.h"
#include "input/MouseRayCaster.h"
#include "traps/devaids/ParabolaDrawer.h"
#include "tests/support/ContentLevel.h"

namespace leveltest {
namespace {

// The developer's test level, booted like any level, with the aids it carries.
class TestLevelAids : public ContentLevelTest {
 protected:
  TestLevelAids() : script_(std::make_shared<engine::ScriptedInput>()) {
    engine::InputState::Current().SetSource(script_);
    Boot();
    EXPECT_TRUE(engine::SceneManager::LoadScene("TestLevel"));
  }

  static engine::Transform* Find(const std::string& name) {
    for (engine::Transform* t : engine::SceneManager::GetActiveScene()->FindComponents<engine::Transform>(true))
      if (t->sceneObject()->name() == name) return t;
    return nullptr;
  }
  template <class T>
  static T* Only() {
    auto found = engine::SceneManager::GetActiveScene()->FindComponents<T>(true);
    return found.size() == 1 ? found.front() : nullptr;
  }
  // One input action in the next frame, then that frame.
  void Next(engine::ScriptedInput::Action action) {
    script_->At(engine::Time::frameCount() + 1, std::move(action));
    engine_.RunFrames(1);
  }
  // Where the main camera shows a world point, in screen pixels.
  static glm::vec2 OnScreen(glm::vec3 world) { return glm::vec2(engine::Camera::main()->WorldToScreenPoint(world)); }
  void Tap(glm::vec2 at) {
    Next([=](engine::InputState& s) { s.TouchDown(0, at); });
    Next([=](engine::InputState& s) { s.TouchUp(0, at); });
  }
  void PressKey(int key) {
    Next([=](engine::InputState& s) { s.KeyDown(key); });
    Next([=](engine::InputState& s) { s.KeyUp(key); });
  }

  std::shared_ptr<engine::ScriptedInput> script_;
  engine::LogCapture log_;
};

// Hears the lamps' notifiers, each line naming the lamp, until it goes.
struct Listener {
  std::vector<std::string> heard;
  std::vector<engine::Ref<Tolvan::EnableNotifier>> notifiers;
  void Listen(Tolvan::EnableNotifier* notifier) {
    const std::string name = notifier->sceneObject()->name();
    notifier->onEnableEvent.Add(this, [this, name] { heard.push_back(name + " on"); });
    notifier->onDisableEvent.Add(this, [this, name] { heard.push_back(name + " off"); });
    notifiers.emplace_back(notifier);
  }
  ~Listener() {
    for (auto& notifier : notifiers)
      if (notifier) {
        notifier->onEnableEvent.RemoveKey(this);
        notifier->onDisableEvent.RemoveKey(this);
      }
  }
};

// The start lamps: one switch from the waiting lamp to the go lamp after a second, each switch
// told by the lamp's notifier; the lamps stay on their layer, and the spark leaves them.
TEST_F(TestLevelAids, TheStartLampsSwitchOnceAndTellTheirListeners) {
  engine::Transform* lamps = Find("StartLamps");
  engine::Transform* wait = Find("Wait");
  engine::Transform* go = Find("Go");
  engine::Transform* spark = Find("Spark");
  ASSERT_TRUE(lamps && wait && go && spark);
  Listener listener;
  for (engine::Transform* lamp : {wait, go}) {
    auto* notifier = lamp->sceneObject()->GetComponent<Tolvan::EnableNotifier>();
    ASSERT_NE(notifier, nullptr);
    listener.Listen(notifier);
  }
  const std::vector<std::string>& heard = listener.heard;
  EXPECT_TRUE(wait->sceneObject()->activeSelf());
  EXPECT_FALSE(go->sceneObject()->activeSelf());
  EXPECT_EQ(spark->parent(), lamps);
  const glm::vec3 sparkAt = spark->position();
  const float loadedAt = engine::Time::time();

  engine_.RunFrames(4);
  EXPECT_EQ(spark->parent(), nullptr) << "the spark goes to the root after three frame ends";
  EXPECT_NEAR(glm::distance(spark->position(), sparkAt), 0.0f, 1e-5f);
  const int overall = Tolvan::Layers::NameToLayer("Overall3D");
  EXPECT_EQ(lamps->sceneObject()->layer(), overall);
  EXPECT_EQ(wait->sceneObject()->layer(), overall);
  EXPECT_EQ(go->sceneObject()->layer(), overall);
  EXPECT_TRUE(heard.empty());

  RunSecondsUntil([&] { return !heard.empty(); }, 2.0f);
  EXPECT_NEAR(engine::Time::time() - loadedAt, 1.0f, 0.1f);
  EXPECT_EQ(heard, (std::vector<std::string>{"Wait off", "Go on"}));
  engine_.RunFrames(90);
  EXPECT_EQ(heard.size(), 2u) << "it switches once";
  EXPECT_TRUE(go->sceneObject()->activeSelf());
}

// The creatures' contacts with the floor reach whoever listens to its relay.
TEST_F(TestLevelAids, TheFloorRelaysTheCreaturesContacts) {
  engine::Transform* floor = Find("Floor");
  ASSERT_NE(floor, nullptr);
  auto* relay = floor->sceneObject()->GetComponent<Tolvan::CollisionEventsDetector>();
  ASSERT_NE(relay, nullptr);
  std::vector<std::string> entered;
  int exits = 0;
  relay->onCollisionEnterEvent.Add(&entered, [&](const engine::Collision& c) {
    if (c.sceneObject && c.sceneObject->GetComponent<Character>()) entered.push_back(c.sceneObject->name());
  });
  relay->onCollisionExitEvent.Add(&exits, [&](const engine::Collision&) { ++exits; });
  RunSecondsUntil([&] { return Counts()[2] + Counts()[3] == 4; }, 60.0f);
  EXPECT_GE(entered.size(), 4u) << "every creature lands on the floor";
  EXPECT_GE(exits, 1) << "and leaves it for the exit tube";
}

// Whitebox geometry stays hidden.
TEST_F(TestLevelAids, TheWhiteboxGuideStaysHidden) {
  engine::Transform* guide = Find("Guide");
  ASSERT_NE(guide, nullptr);
  auto* renderer = guide->sceneObject()->GetComponent<engine::Renderer>();
  ASSERT_NE(renderer, nullptr);
  engine_.RunFrames(1);
  EXPECT_FALSE(renderer->enabled());
  renderer->SetEnabled(true);
  engine_.RunFrames(1);
  EXPECT_FALSE(renderer->enabled());
}

// The bone-blending test builds its creature from the genome and walks it after the target.
TEST_F(TestLevelAids, TheBoneBlendingCreatureFollowsItsTarget) {
  auto* test = Only<Tolvan::Blorins::TestBoneBlending>();
  ASSERT_NE(test, nullptr);
  engine_.RunFrames(1);
  ASSERT_NE(test->blorinFX(), nullptr) << log_.Text();
  Tolvan::TargetFollower* follower = test->targetFollower();
  ASSERT_NE(follower, nullptr);
  engine::Transform* target = Find("BoneBlendingTarget");
  ASSERT_EQ(follower->_target.get(), target);
  const float before = glm::distance(follower->transform()->position(), target->position());
  engine_.RunFrames(30);
  EXPECT_LT(glm::distance(follower->transform()->position(), target->position()), before - 0.5f);
}

// The flight's look-at point follows the camera while the intro flies.
TEST_F(TestLevelAids, TheSplineLocatorMarksWhereTheFlightLooks) {
  auto* locator = Only<Tolvan::Blorins::BlorinsWorld::SplineLocator>();
  ASSERT_NE(locator, nullptr);
  engine_.RunFrames(10);
  ASSERT_TRUE(locator->node) << "made at start";
  auto* traveling = locator->cameraTraveling.get();
  ASSERT_NE(traveling, nullptr);
  const engine::Transform* camera = locator->transform();
  const glm::vec3 expected = camera->position() + camera->forward() * traveling->distanceFromSpline;
  EXPECT_NEAR(glm::distance(locator->node->transform()->position(), expected), 0.0f, 1e-3f);
}

// The rotation tests turn on their keys: Z turns the cube about its tilted axis; the gizmo keeps
// A turned by B.
TEST_F(TestLevelAids, TheRotationTestsAnswerTheirKeys) {
  auto* borrar = Only<Tolvan::TestBorrar>();
  auto* gizmo = Only<Tolvan::MGizmo>();
  ASSERT_TRUE(borrar && gizmo);
  engine_.RunFrames(1);
  const engine::Quaternion before = borrar->transform()->rotation();
  PressKey('z');
  const engine::Quaternion turn = glm::angleAxis(borrar->deltaTheeta, borrar->axis);
  const engine::Quaternion expected = before * turn;
  EXPECT_NEAR(std::abs(glm::dot(borrar->transform()->rotation(), expected)), 1.0f, 1e-5f);

  const engine::Quaternion initialA = gizmo->A->rotation();
  const engine::Quaternion b = glm::angleAxis(0.5f, glm::vec3(0, 1, 0));
  gizmo->B->SetRotation(b);
  engine_.RunFrames(1);
  EXPECT_NEAR(std::abs(glm::dot(gizmo->A->rotation(), initialA * b)), 1.0f, 1e-5f);
}

// The layer report lands in the data folder after three seconds and lists no layer in use.
TEST_F(TestLevelAids, TheLayerReportListsTheUnusedLayers) {
  const std::filesystem::path report = folder_ / "layers.txt";
  engine_.RunFrames(30);
  EXPECT_FALSE(std::filesystem::exists(report));
  RunSecondsUntil([&] { return std::filesystem::exists(report); }, 4.0f);
  std::ifstream in(report);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto layers = nlohmann::json::parse(text);
  ASSERT_TRUE(layers.is_array()) << text;
  for (int used : {Tolvan::Layers::NameToLayer("Overall3D"), Tolvan::Layers::NameToLayer("Blorin")})
    EXPECT_EQ(std::find(layers.begin(), layers.end(), used), layers.end()) << text;
}

// A press on the start tube is passed on by its detector and seen by its pointer flag; the ray
// caster reports a tapped creature once no UI is under the pointer.
TEST_F(TestLevelAids, ThePointerHelpersSeeWhatIsUnderThePointer) {
  engine::Transform* start = Find("TubeStart");
  ASSERT_NE(start, nullptr);
  auto* detector = start->sceneObject()->GetComponent<Tolvan::MouseEventsDetector>();
  auto* over = start->sceneObject()->GetComponent<OnMouseOverBool>();
  auto* caster = Only<Tolvan::MouseRayCaster>();
  ASSERT_TRUE(detector && over && caster);
  RunSecondsUntil([&] { return CurrentSubstate() == "PlayingSubstate" && Counts()[1] > 0; }, 20.0f);
  engine_.RunFrames(20);
  int downs = 0, ups = 0;
  detector->onMouseDownEvent.Add(&downs, [&] { ++downs; });
  detector->onMouseUpEvent.Add(&ups, [&] { ++ups; });

  // The front of its base, where no creature stands.
  const glm::vec2 atStart = OnScreen(start->position() + glm::vec3(0.0f, -0.1f, -0.9f));
  Next([=](engine::InputState& s) { s.TouchDown(0, atStart); });
  EXPECT_EQ(downs, 1);
  EXPECT_TRUE(over->isMouseOver);
  Next([=](engine::InputState& s) { s.TouchUp(0, atStart); });
  EXPECT_EQ(ups, 1);
  EXPECT_TRUE(log_.Contains("Mouse down on TubeStart"));

  std::vector<std::string> hits;
  caster->onMouseDownEvent.Add(&hits, [&](engine::SceneObject* o) { hits.push_back(o->name()); });
  engine::SceneObject* walker = Roster()->GetAllBlorinsInState(BlorinInGameState::Spawned).front();
  const auto atWalker = [walker] { return OnScreen(walker->transform()->position() + glm::vec3(0.0f, 0.3f, 0.0f)); };
  Tap(atWalker());
  EXPECT_TRUE(hits.empty()) << "the level's touch area is over the whole screen, and a press on it is the UI's";
  Find("TouchScreen")->sceneObject()->SetActive(false);
  Tap(atWalker());
  ASSERT_EQ(hits.size(), 1u) << log_.Text();
  EXPECT_EQ(hits.front(), walker->name());
  EXPECT_TRUE(log_.Contains(walker->name() + " hit"));
  EXPECT_FALSE(over->isMouseOver);
}

// The gesture manager the level carries is the one in charge; a tap recogniser added to it
// reports a tap where it was made.
TEST_F(TestLevelAids, TheGestureManagerReportsATap) {
  auto* manager = Only<GestureRecognitionManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(GestureRecognitionManager::instance.get(), manager);
  manager->AddTapRecognizer();
  std::vector<glm::vec2> taps;
  GestureRecognitionManager::OnTapDetected.Add(&taps, [&](glm::vec2 at) { taps.push_back(at); });
  Tap({300.0f, 200.0f});
  engine_.RunFrames(2);
  GestureRecognitionManager::OnTapDetected.RemoveKey(&taps);
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_NEAR(taps.front().x, 300.0f, 1.0f);
  EXPECT_NEAR(taps.front().y, 200.0f, 1.0f);
}

// The play-time tracker stands beside the analytics client of the boot scene and keeps counting
// the game time through the level.
TEST_F(TestLevelAids, ThePlayTimeTrackerCountsThroughTheLevel) {
  UserTracker* tracker = UserTracker::instance.get();
  ASSERT_NE(tracker, nullptr);
  EXPECT_EQ(tracker->GetType().shortName, "UserTrackerSinglePlayer");
  EXPECT_EQ(tracker->sceneObject()->name(), "Analytics");
  const float playing = tracker->timePlaying;
  const float t0 = engine::Time::time();
  engine_.RunFrames(60);
  EXPECT_NEAR(tracker->timePlaying - playing, engine::Time::time() - t0, 1e-3f);
  EXPECT_GT(tracker->timeSinceLastSave(), 1.9f);
}

// The debug-shape pass (the runner's --gizmos) shows the spawn mouth's volume in its own colour
// and the throw guide's flight, marked where it crosses the shooter's plane.
TEST_F(TestLevelAids, TheGizmoPassDrawsTheMouthVolumeAndTheThrowGuide) {
  engine::Transform* mouth = Find("MouthVolume");
  auto* guide = Only<ParabolaDrawer>();
  ASSERT_TRUE(mouth && guide);
  auto* box = mouth->sceneObject()->GetComponent<engine::BoxCollider>();
  auto* gizmo = mouth->sceneObject()->GetComponent<Tolvan::BoxColliderGizmos>();
  ASSERT_TRUE(box && gizmo);
  engine_.RunFrames(1);
  engine::DebugLines::DrawGizmos();
  const auto& cubes = engine::DebugLines::cubes();
  const auto drawn = std::find_if(cubes.begin(), cubes.end(), [&](const engine::DebugCube& c) { return c.color == gizmo->dbgColor; });
  ASSERT_NE(drawn, cubes.end());
  EXPECT_NEAR(glm::distance(drawn->center, mouth->position() + box->center()), 0.0f, 1e-4f);
  EXPECT_EQ(drawn->size, box->size());
  const auto& lines = engine::DebugLines::lines();
  const glm::vec3 from = guide->transform()->position();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const engine::DebugLine& l) { return l.from == from; }), 1)
      << "the flight starts at the guide";
  EXPECT_GE(lines.size(), 24u);
}

// The service-less platform's single-player form is the one the boot scene places: the platform
// manager takes it for its desktop features, no stand-in is made on the fly, and it outlives the
// boot scene.
TEST_F(TestLevelAids, TheBootScenePlacesTheSinglePlayerDummyPlatform) {
  using namespace Tolvan::Platform;
  auto* manager = dynamic_cast<PlatformManagerBlorinsWorld*>(PlatformManager::instance.get());
  ASSERT_NE(manager, nullptr);
  auto* dummy = dynamic_cast<Dummy::DummyPlatformManagerSinglePlayer*>(manager->DesktopFeatures());
  ASSERT_NE(dummy, nullptr);
  EXPECT_EQ(dummy->sceneObject()->name(), "DummyPlatform");
  EXPECT_EQ(Dummy::DummyPlatformManagerBlorinsWorld::Get(), dummy);
  EXPECT_EQ(dummy->sceneObject()->scene(), engine::SceneManager::dontDestroyOnLoadScene());
  const auto kept = engine::SceneManager::dontDestroyOnLoadScene()->FindComponents<Dummy::DummyPlatformManagerBlorinsWorld>(true);
  EXPECT_EQ(kept.size(), 1u) << "no stand-in made on the fly";
}

}  // namespace
}  // namespace leveltest
