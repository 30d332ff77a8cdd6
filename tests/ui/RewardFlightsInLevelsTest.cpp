/*
 * Plays demo levels unattended and checks how a won reward flies from its creature to its label,
 * and how the seed slots show the result. Load boots the engine, opens a level and keeps its main
 * camera and particle objects. Handlers on the static PlayingSubstate events then call Launched,
 * which stores the start, the aimed end and the frame in the fixture. The tests step the engine
 * until such a handler has fired and compare the later scene with those stored values. The
 * handlers are keyed by the fixture, whose destructor takes them off again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "tests/support/ContentLevel.h"
#include "cameras/CameraConfig.h"
#include "cameras/LevelCamera.h"
#include "cameras/ParticlesCamera.h"
#include "creatures/Character.h"
#include "engine/core/SceneObject.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/core/Debug.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "level/PlayingSubstate.h"
#include "ui/ExtraItemUI.h"
#include "ui/SeedsUI.h"
#include "ui/UI_GameState.h"

namespace {

using namespace Tolvan::Blorins::BlorinsWorld;

// Turns a count of frames into seconds, so the timing checks hold for an engine that steps a
// thirtieth of a second per frame.
constexpr float kFrame = 1.0f / 30.0f;

bool Near(const engine::Vector3& a, const engine::Vector3& b) { return engine::Distance(a, b) < 1e-3f; }

template <class T>
T* Find() {
  // The first match stands for the scene's sole one. Null comes back when there is none, so
  // callers that go straight through the pointer count on the level having that component.
  auto found = engine::SceneManager::GetActiveScene()->FindComponents<T>(true);
  return found.empty() ? nullptr : found.front();
}

// A label's transform position is taken directly as screen pixels, which is what the camera's
// ScreenToWorldPoint is fed with. The named object must exist in the active scene, as the result
// of the lookup is used at once.
engine::Vector3 Pixels(const char* name) {
  return engine::SceneManager::GetActiveScene()->Find(name)->transform()->position();
}

enum class Reward { Seed, Time, ExtraLife };

struct FlightCase {
  const char* level;
  Reward reward;
  const char* target;
  // In seconds of game time, from the frame of the launch to the frame in which the particle
  // system no longer plays.
  float flightTime;
};

// GoogleTest finds this by its name and uses it to print the parameter in test listings and
// failures.
void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.level << " to " << c.target; }

// A demo level of the game's content, played by nobody, with its level camera's particle objects
// and its heads-up display.
class RewardFlights : public leveltest::ContentLevelTest, public ::testing::WithParamInterface<FlightCase> {
 protected:
  // Boot has to come before the scene load, and one step runs before the camera and particles are
  // looked up. The asserts need a function that returns void.
  void Load(const char* level) {
    Boot();
    ASSERT_TRUE(engine::SceneManager::LoadScene(level));
    engine_.Step();
    camera = Find<CameraConfig>()->mainCamera();
    ASSERT_NE(camera, nullptr);
    particles = Find<CameraConfig>()->levelCamera()->cameraParticles.get();
    ASSERT_NE(particles, nullptr) << "the level camera carries its particle objects";
  }
  // The events are static and outlive the fixture, while the handlers capture it and locals of the
  // test body. All four keys are removed whichever of them a test has added.
  ~RewardFlights() override {
    PlayingSubstate::onSeedRescuedEvent.RemoveKey(this);
    PlayingSubstate::onExtraTimeCatchedEvent.RemoveKey(this);
    PlayingSubstate::onExtraLifeCatchedEvent.RemoveKey(this);
    PlayingSubstate::onBlorinRescuedEvent.RemoveKey(this);
  }

  // A seed flies from the creature that brought it home, in the rescue's own call.
  template <class OnSeed>
  void OnSeedFlight(OnSeed onSeed) {
    // Two events make up one flight: the seed event gives the new total, and the creature event
    // gives the place. With a total of 1 and none flown, 1 > 0 starts flight 1. A creature that
    // then comes home without a seed finds 1 > 1 false and starts nothing. This relies on the seed
    // event being raised before the creature event of the same rescue.
    PlayingSubstate::onSeedRescuedEvent.Add(this, [this](int32_t n) { seedsRescued = n; });
    PlayingSubstate::onBlorinRescuedEvent.Add(this, [this, onSeed](int32_t, BlorinInGame* blorin) {
      if (seedsRescued > seedsFlown) onSeed(++seedsFlown, blorin->transform()->position());
    });
  }

  // The slot counts from 0 to 2 and matters for seeds alone; the other two rewards have a single
  // flier.
  engine::Transform* Flier(Reward reward, int seedSlot) const {
    if (reward == Reward::Time) return particles->timeParticles.get();
    if (reward == Reward::ExtraLife) return particles->extraLifeParticles.get();
    engine::Transform* seeds[] = {particles->seedParticles.get(), particles->seedParticles2.get(),
                                  particles->seedParticles3.get()};
    return seeds[seedSlot];
  }

  // The flight's end as the level camera works it out at its start: the target's pixels at the
  // depth of the start, seen from the main camera as it stands then.
  void Launched(const engine::Vector3& from, const char* target) {
    const engine::Vector3 pixels = Pixels(target);
    start = from;
    cameraAtStart = camera->transform()->position();
    // The third component is the depth, taken as the straight distance from the camera to the
    // start. It must be worked out here, in the handler's own call, because the camera moves on in
    // later frames.
    end = camera->ScreenToWorldPoint({pixels.x, pixels.y, engine::Distance(camera->transform()->position(), start)});
    launchFrame = engine::Time::frameCount();
  }

  engine::Camera* camera = nullptr;
  ParticlesCamera* particles = nullptr;
  // Empty until a launch, so having a value doubles as the sign that the reward was won.
  std::optional<engine::Vector3> end;
  engine::Vector3 start{0.0f};
  // Kept so that the drift of the camera during the flight can be measured at its end.
  engine::Vector3 cameraAtStart{0.0f};
  int launchFrame = 0;
  int seedsRescued = 0;
  // Counts the flights already handed to the test, and trails seedsRescued by one between the two
  // events of a rescue.
  int seedsFlown = 0;
};

TEST_P(RewardFlights, FliesFromTheCreatureOnTimeAndLandsOnItsLabel) {
  const FlightCase& c = GetParam();
  Load(c.level);
  engine::Transform* flier = Flier(c.reward, 0);
  // The curves of the demo levels start and end at 0: the flight starts on the creature.
  if (c.reward == Reward::Seed)
    OnSeedFlight([&](int n, const engine::Vector3& from) { if (n == 1) Launched(from, c.target); });
  if (c.reward == Reward::Time)
    PlayingSubstate::onExtraTimeCatchedEvent.Add(
        this, [&](Character* catcher, float) { Launched(catcher->transform()->position(), c.target); });
  if (c.reward == Reward::ExtraLife)
    PlayingSubstate::onExtraLifeCatchedEvent.Add(
        this, [&](Character* catcher, Character*) { Launched(catcher->transform()->position(), c.target); });
  // The creatures win the reward by themselves, so the wait is long: up to 150 seconds of game
  // time.
  ASSERT_TRUE(RunSecondsUntil([&] { return end.has_value(); }, 150.0f)) << "the reward is never won";
  auto* system = flier->sceneObject()->GetComponent<engine::ParticleSystem>();
  EXPECT_TRUE(system->isPlaying());
  const engine::Vector3 pixels = Pixels(c.target);
  // Start and label are compared in pixels while the flight is still under way. The last check
  // wants more than 100 of them, so that a flier which hardly moved cannot pass as having landed.
  const float startOff = glm::length(glm::vec2(camera->WorldToScreenPoint(start)) - glm::vec2(pixels));
  ASSERT_TRUE(RunSecondsUntil([&] { return !system->isPlaying(); }, c.flightTime + 1.0f));
  const int frames = engine::Time::frameCount() - launchFrame;
  // One frame of slack either way. A flight of 1.5 s is 45 frames, so 44 to 46 pass; 0.75 s is
  // 22.5 frames, so 22 and 23 pass.
  EXPECT_NEAR(float(frames) * kFrame, c.flightTime, kFrame * 1.01f) << "the flight lasts its time";
  EXPECT_TRUE(Near(flier->position(), *end)) << "it ends where it aimed at its start: " << engine::Distance(flier->position(), *end);
  // It does not follow the camera, which drifts on with the creatures: seen now, it is off its
  // label by no more than the camera has moved since it started.
  const float depth = engine::Distance(cameraAtStart, start);
  // Uses the depth of the launch with the camera of now, so the camera's own movement is what
  // separates this point from the aimed end.
  const engine::Vector3 labelNow = camera->ScreenToWorldPoint({pixels.x, pixels.y, depth});
  EXPECT_LE(engine::Distance(flier->position(), labelNow),
            engine::Distance(cameraAtStart, camera->transform()->position()) + 1e-3f);
  EXPECT_GT(startOff, 100.0f);
}

INSTANTIATE_TEST_SUITE_P(
    DemoLevels, RewardFlights,
    ::testing::Values(FlightCase{"Items_01", Reward::Seed, LevelCamera::SEED1_TARGET, 1.5f},
                      FlightCase{"Items_01", Reward::Time, LevelCamera::TIME_TARGET, 0.75f},
                      FlightCase{"Items_02", Reward::ExtraLife, LevelCamera::EXTRA_LIFE_TARGET, 0.15f}));

// A suite of its own, because GoogleTest does not let TEST_F and TEST_P share a suite. Its tests
// have no parameter and must not call GetParam.
class SeedSlots : public RewardFlights {};

TEST_F(SeedSlots, EachRescuedSeedPopsUpOnItsSlotOnceItsFlightIsOver) {
  Load("Items_01");
  SeedsUI* slots = Find<UI_GameState>()->seedsUI();
  ASSERT_NE(slots, nullptr);
  ASSERT_EQ(slots->seeds.size(), 3u) << "one model under each slot of the level camera's seed holder";
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FALSE(slots->seeds[i]->activeSelf()) << "hidden until its seed is rescued";
    EXPECT_NE(slots->seedRenderers[i], nullptr);
    EXPECT_TRUE(slots->seeds[i]->transform()->IsChildOf(particles->seedsParent.get()));
    EXPECT_TRUE(slots->seedsBackground[i]->sceneObject()->activeInHierarchy());
  }
  EXPECT_FALSE(slots->seedCounter->sceneObject()->activeSelf()) << "the counter is for endless levels";

  const char* targets[] = {LevelCamera::SEED1_TARGET, LevelCamera::SEED2_TARGET, LevelCamera::SEED3_TARGET};
  int rescued = 0;
  OnSeedFlight([&](int n, const engine::Vector3& from) {
    // Guards the index below. A failure leaves just this handler, not the test.
    ASSERT_LE(n, 3);
    Launched(from, targets[n - 1]);
    rescued = n;
  });
  // Seeds are taken one at a time. launchFrame belongs to the latest launch, so the next seed must
  // not come home before the model of this one has appeared.
  for (int n = 1; n <= 3; ++n) {
    ASSERT_TRUE(RunSecondsUntil([&] { return rescued == n; }, 150.0f)) << "seed " << n << " is never rescued";
    const int i = n - 1;
    EXPECT_FALSE(slots->seeds[i]->activeSelf());
    ASSERT_TRUE(RunSecondsUntil([&] { return slots->seeds[i]->activeSelf(); }, SeedsUI::DELAY_APPEAR + 0.1f));
    // Measured from the launch, which happens in the same call as the rescue, with one frame of
    // slack.
    EXPECT_NEAR(float(engine::Time::frameCount() - launchFrame) * kFrame, SeedsUI::DELAY_APPEAR, kFrame * 1.01f);
    EXPECT_FALSE(slots->seedsBackground[i]->sceneObject()->activeSelf()) << "the model takes the slot's place";
    // The model rides with the camera on the slot's pixels, where its seed's flight ended.
    const engine::Vector3 pixels = Pixels(targets[i]);
    const engine::Vector3 seen = camera->WorldToScreenPoint(slots->seeds[i]->transform()->position());
    EXPECT_NEAR(seen.x, pixels.x, 1.0f) << "seed " << n;
    EXPECT_NEAR(seen.y, pixels.y, 1.0f) << "seed " << n;
    // The z of a screen point is the depth in front of the camera, so this pins how far away the
    // model rides.
    EXPECT_NEAR(seen.z, SeedsUI::kSeedsPosAdjuster, 0.01f);
    end.reset();
  }
}

}  // namespace

namespace {

TEST_F(SeedSlots, TheBestSeedScoreMarksThatManySlotBackgrounds) {
  Load("Items_01");
  SeedsUI* slots = Find<UI_GameState>()->seedsUI();
  ASSERT_NE(slots, nullptr);
  // Compared by address, so a single pixel is enough. The test owns the texture and keeps it alive
  // until its end.
  auto mark = std::make_unique<engine::Texture2D>(1, 1);
  slots->scoredSeedSprite = mark.get();
  struct Case {
    int best;
    int marked;
  };
  // The number of marks stays within the three slots: a best of 7 marks all three and -1 marks
  // none. With 2, slots 0 and 1 are marked and slot 2 is not.
  for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{3, 3}, Case{7, 3}, Case{-1, 0}}) {
    // Wiped before each case, or marks left by the case before would be taken for this one's.
    for (auto& background : slots->seedsBackground) background->sprite = nullptr;
    slots->SetBestScoreSprites(c.best);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(slots->seedsBackground[size_t(i)]->sprite.get() == mark.get(), i < c.marked) << "best " << c.best << " slot " << i;
  }
}

TEST_F(SeedSlots, TheCounterStandsInForTheSlotsAndCountsEverySeedOnTheLastModel) {
  Load("Items_01");
  SeedsUI* slots = Find<UI_GameState>()->seedsUI();
  ASSERT_NE(slots, nullptr);
  // Switches from slots to counter with a count of zero; the shown text stays empty until a seed
  // arrives.
  slots->ResetSeedCounter(true, 0);
  EXPECT_TRUE(slots->seedCounter->sceneObject()->activeSelf());
  EXPECT_EQ(slots->seedCounter->text(), "") << "no number for no seeds";
  ASSERT_NE(slots->seedCounterChild, nullptr) << "the shadow copy on the counter's first child";
  for (auto& background : slots->seedsBackground) EXPECT_FALSE(background->sceneObject()->activeSelf());
  slots->OnLevelStarted();
  EXPECT_TRUE(slots->seeds[2]->activeSelf()) << "the model beside the counter";

  int rescued = 0;
  PlayingSubstate::onSeedRescuedEvent.Add(this, [&](int32_t n) { rescued = n; });
  ASSERT_TRUE(RunSecondsUntil([&] { return rescued == 2; }, 150.0f));
  // The number follows the rescue with a delay, like the models in the slots, hence the same time
  // limit.
  ASSERT_TRUE(RunSecondsUntil([&] { return slots->seedCounter->text() == "2"; }, SeedsUI::DELAY_APPEAR + 0.1f));
  EXPECT_EQ(slots->seedCounterChild->text(), "2");
  EXPECT_FALSE(slots->seeds[0]->activeSelf()) << "every seed shows on the last model";
  EXPECT_FALSE(slots->seeds[1]->activeSelf());
  EXPECT_TRUE(slots->seeds[2]->activeSelf());
}

TEST_F(SeedSlots, ADisplayWithoutItsCounterSaysSoAndKeepsItsSlots) {
  Load("Items_01");
  SeedsUI* slots = Find<UI_GameState>()->seedsUI();
  ASSERT_NE(slots, nullptr);
  // Takes the counter away before it is asked for. The request must then leave seedCounterActive
  // false and the slot backgrounds showing, and log its message once.
  slots->seedCounter = nullptr;
  engine::LogCapture log;
  slots->ResetSeedCounter(true, 3);
  EXPECT_EQ(log.Count("SeedsUI: Can't find SeedCounter object!"), 1);
  EXPECT_FALSE(slots->seedCounterActive);
  for (auto& background : slots->seedsBackground) EXPECT_TRUE(background->sceneObject()->activeSelf());
}

}  // namespace
