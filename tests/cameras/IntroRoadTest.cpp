/*
 * Runs the intro of a built level from fly-over through countdown to play, and checks when each
 * step happens. IntroRoad listens to the level's static events and writes their times into a
 * Timeline, which the tests compare in game seconds. A test calls Build(), may change the level or
 * the session, then calls Start() and steps the engine; changes that steer the intro must come
 * before Start(), since the intro can end inside it. Derived fixtures repeat this with and without
 * a countdown, on a retry, with broken rigs and with music.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/cameras/CameraLevel.h"
#include "traps/base/Trap.h"
#include "engine/data/AssetDatabase.h"
#include "framework/services/AudioManager.h"
#include "framework/services/MainSystem.h"
#include "level/GameSession.h"
#include "progress/WorldServer.h"

namespace cameratest {
namespace {

// Most tolerances are multiples of this, as events can only happen on whole frames.
constexpr float kFrame = 1.0f / 30.0f;

// When each step of the intro happened, in game seconds; -1 for never.
struct Timeline {
  // Unset is -1 and not 0, because 0 is a real time here: a skipped flight is reported before the
  // first frame.
  float flyOverFinished = -1.0f;
  long flyOverFrame = -1;
  // Counts repeated reports, while the two fields above keep the first.
  int flyOverReports = 0;
  float countdownStart = -1.0f;
  float countdownFinished = -1.0f;
  // Taken inside the countdown's event, to show that the change to the playing substate comes
  // before the event and not after it.
  bool playingCurrentAtCountdownFinished = false;
  float playing = -1.0f;
};

class IntroRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    // The events are static, so listeners can be added before a level exists. They have to be in
    // place before Start(), which may already raise some of them. The timeline's address serves as
    // the key for removal.
    LevelCamera::onCameraTravelingFinishedEvent.Add(&timeline, [this] {
      ++timeline.flyOverReports;
      if (timeline.flyOverFinished < 0.0f) {
        timeline.flyOverFinished = engine::Time::time();
        timeline.flyOverFrame = engine::Time::frameCount();
      }
    });
    CameraTravelingSubstate::onCountdownStartEvent.Add(&timeline,
                                                       [this] { timeline.countdownStart = engine::Time::time(); });
    CameraTravelingSubstate::onCountdownFinishedEvent.Add(&timeline, [this] {
      timeline.countdownFinished = engine::Time::time();
      // `level` is null until Build() runs, hence the check before it is used.
      timeline.playingCurrentAtCountdownFinished = level && level->substates->currentSubstate.get() == level->playing;
    });
    PlayingSubstate::onLevelStartedEvent.Add(&timeline, [this] { timeline.playing = engine::Time::time(); });
  }

  // The listeners capture `this` while the events outlive the fixture; one left behind would write
  // into a destroyed object during a later test.
  void TearDown() override {
    LevelCamera::onCameraTravelingFinishedEvent.RemoveKey(&timeline);
    CameraTravelingSubstate::onCountdownStartEvent.RemoveKey(&timeline);
    CameraTravelingSubstate::onCountdownFinishedEvent.RemoveKey(&timeline);
    PlayingSubstate::onLevelStartedEvent.RemoveKey(&timeline);
  }

  void Build(const LevelOptions& options = {}) { level = std::make_unique<CameraLevel>(options); }

  // Steps until play starts, at most `seconds` of game time.
  void RunUntilPlaying(float seconds = 20.0f) {
    // The limit turns a stuck intro into a failed check instead of an endless loop: 20 s are 600
    // frames. At the limit `playing` is still -1, so callers have to check it.
    for (int i = 0; i < int(seconds * 30.0f) && timeline.playing < 0.0f; ++i) engine.Step();
  }

  GameSession* Session() { return Tolvan::NonPersistentSingleton<GameSession>::Get(); }

  engine::Engine engine;
  Timeline timeline;
  // Declared after the engine and so destroyed before it. Destroying the struct does not destroy
  // the scene, as it holds plain pointers.
  std::unique_ptr<CameraLevel> level;
};

// No frame is run here: switching the level on must by itself choose the intro, turn the rail
// camera off and place the rig.
TEST_F(IntroRoad, TheIntroIsCurrentOnceTheLevelIsBuiltAndTheRailCameraIsOff) {
  Build();
  level->Start();
  EXPECT_EQ(level->substates->currentSubstate.get(), level->intro);
  EXPECT_FALSE(level->rail->enabled());
  EXPECT_LT(timeline.flyOverFinished, 0.0f);
  // The rig starts at the spline's start, distanceFromSpline behind it along the view.
  EXPECT_NEAR(level->rail->transform()->position().z, 0.0f - 18.0f, 1e-4f);
}

struct CountdownCase {
  bool countDown;
  // After the fly-over's end.
  float countdownStartAfter;
  // Also measured from the fly-over's end, not from the countdown's start: one second of waiting
  // plus three of countdown make 4.
  float playingAfter;
};

// gtest finds this function by the type of its argument and uses it to show the case when a test
// fails.
void PrintTo(const CountdownCase& c, std::ostream* os) { *os << (c.countDown ? "countdown" : "no countdown"); }

class IntroTimeline : public IntroRoad, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(IntroTimeline, FlyOverThenCountdownThenPlay) {
  const CountdownCase c = GetParam();
  LevelOptions options;
  options.countDown = c.countDown;
  Build(options);
  level->Start();
  RunUntilPlaying();

  // End of the first frame, 0.25 s of pause, then 30 units at 10 per second.
  EXPECT_NEAR(timeline.flyOverFinished, kFrame + 0.25f + 3.0f, 3.0f * kFrame);
  // An intact level reports exactly once; the tests with broken rigs accept more than one report.
  EXPECT_EQ(timeline.flyOverReports, 1);
  // Fatal, because the differences below mean nothing while `playing` is still -1.
  ASSERT_GE(timeline.playing, 0.0f) << "play never started";
  EXPECT_NEAR(timeline.playing - timeline.flyOverFinished, c.playingAfter, 2.0f * kFrame);
  EXPECT_EQ(level->substates->currentSubstate.get(), level->playing);
  if (c.countDown) {
    EXPECT_NEAR(timeline.countdownStart - timeline.flyOverFinished, c.countdownStartAfter, 2.0f * kFrame);
    // Exact equality is possible because game time does not change within a frame, so equal times
    // mean the same frame.
    EXPECT_FLOAT_EQ(timeline.countdownFinished, timeline.playing);
    EXPECT_TRUE(timeline.playingCurrentAtCountdownFinished);
  } else {
    EXPECT_LT(timeline.countdownStart, 0.0f) << "a level without a countdown never announces one";
    EXPECT_LT(timeline.countdownFinished, 0.0f);
    EXPECT_FLOAT_EQ(timeline.playing, timeline.flyOverFinished) << "play starts in the frame the flight ends";
  }
  // The intro is over: the traveling is gone and the rail camera frames the level.
  engine.Step();
  EXPECT_EQ(level->levelCamera->cameraTraveling(), nullptr);
  EXPECT_TRUE(level->rail->enabled());
}

// With a countdown, play starts 4 s after the flight; without one, both waits are 0.
INSTANTIATE_TEST_SUITE_P(Cases, IntroTimeline,
                         ::testing::Values(CountdownCase{true, 1.0f, 4.0f}, CountdownCase{false, 0.0f, 0.0f}));

TEST_F(IntroRoad, WithACountdownTheRigMovesToTheStartShotAfterTheFlight) {
  Build();
  level->Start();
  while (timeline.flyOverFinished < 0.0f && engine::Time::frameCount() < 300) engine.Step();
  const float flightEnd = engine::Time::time();
  // The rig stays 18 units behind the point it looks at, so it ends at z = 12.
  EXPECT_NEAR(level->rail->transform()->position().z, 30.0f - 18.0f, 1e-3f) << "the flight ends at the spline's end";
  while (engine::Time::time() < flightEnd + 0.5f + 2.0f * kFrame) engine.Step();
  EXPECT_TRUE(level->railTween->interpolating()) << "the move to the start shot runs half a second after the flight";
  // Searches the object instead of testing `level->mover`, a plain pointer that does not turn null
  // when its component is removed.
  EXPECT_EQ(level->rail->sceneObject()->GetComponent<SplineInterpolator>(), nullptr) << "the spline mover is removed";
}

struct RetryCase {
  bool countDown;
};

void PrintTo(const RetryCase& c, std::ostream* os) { *os << (c.countDown ? "countdown" : "no countdown"); }

class Retry : public IntroRoad, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(Retry, SkipsTheFlightReportsAtOnceAndClearsTheFlag) {
  LevelOptions options;
  options.countDown = GetParam().countDown;
  Build(options);
  // Set between Build() and Start(), because the intro reads the flag as the level wakes.
  Session()->preventTraveling = true;
  level->Start();

  // Used up by one start, so the next level gets its flight again.
  EXPECT_FALSE(Session()->preventTraveling);
  EXPECT_EQ(timeline.flyOverFrame, 0) << "reported before the first frame";
  if (!GetParam().countDown) {
    // With neither flight nor countdown there is nothing to wait for, so play has begun before
    // Start() returns.
    EXPECT_EQ(level->substates->currentSubstate.get(), level->playing);
    EXPECT_TRUE(level->rail->enabled());
    return;
  }
  // At the spline's end, and the half-second pause before the move to the start shot.
  EXPECT_NEAR(level->rail->transform()->position().z, 30.0f - 18.0f, 1e-4f);
  EXPECT_FALSE(level->mover->interpolating());
  // 18 frames are 0.6 s, just past the half-second pause.
  engine.RunFrames(18);
  EXPECT_TRUE(level->railTween->interpolating());
  RunUntilPlaying();
  // Absolute game time: the flight counts as finished at 0, then come one second of waiting and
  // three of countdown.
  EXPECT_NEAR(timeline.playing, 4.0f, 2.0f * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Cases, Retry, ::testing::Values(RetryCase{true}, RetryCase{false}));

struct BrokenRig {
  // Also becomes the name of the test, so it must be unique among the cases.
  const char* name;
  LevelOptions options;
  // A part of the expected log line is enough, as the check looks for it inside the captured text.
  const char* logLine;
  // Whether the level camera reports the fly-over (it cannot when the level has none).
  bool reported;
};

void PrintTo(const BrokenRig& rig, std::ostream* os) { *os << rig.name; }

class BrokenFlyOver : public IntroRoad, public ::testing::WithParamInterface<BrokenRig> {};

// A level that lacks a part must still become playable. The countdown is on in these cases, so
// play is due about 4 s after the start, as if the flight had taken no time.
TEST_P(BrokenFlyOver, EndsAtOnceWithALogLineAndPlayStillStarts) {
  const BrokenRig& rig = GetParam();
  engine::LogCapture log;
  Build(rig.options);
  level->Start();
  engine.Step();
  if (rig.reported) {
    EXPECT_GE(timeline.flyOverReports, 1) << rig.name;
  }
  EXPECT_TRUE(log.Contains(rig.logLine)) << rig.name << ":\n" << log.Text();
  // Six seconds leave room beyond the expected 4, yet end the test early if play does not start.
  RunUntilPlaying(6.0f);
  EXPECT_NEAR(timeline.playing, 1.0f + 3.0f, 3.0f * kFrame) << rig.name;
}

// Starts from the defaults and changes what the case needs, so a case differs in that one option.
// It takes a plain function pointer, which means the lambdas passed in cannot capture.
LevelOptions With(void (*change)(LevelOptions&)) {
  LevelOptions o;
  change(o);
  return o;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenFlyOver,
    ::testing::Values(
        BrokenRig{"no traveling", With([](LevelOptions& o) { o.traveling = false; }), "No CameraTraveling", true},
        BrokenRig{"traveling switched off", With([](LevelOptions& o) { o.travelingActive = false; }), "switched off", true},
        BrokenRig{"no rail camera", With([](LevelOptions& o) { o.railCamera = false; }), "no rail camera", true},
        BrokenRig{"no path points", With([](LevelOptions& o) { o.splinePoints = 0; }), "has no points", true},
        BrokenRig{"no spline mover", With([](LevelOptions& o) { o.splineMover = false; }),
                  "[CameraPath] No spline interpolator found!", true},
        BrokenRig{"no camera configuration", With([](LevelOptions& o) { o.cameraConfig = false; }), "no level camera",
                  false}),
    [](const ::testing::TestParamInfo<BrokenRig>& info) {
      // Test names must not contain spaces, so "no path points" becomes "no_path_points".
      std::string name = info.param.name;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

TEST_F(IntroRoad, AFlyOverReportedBeforeTheIntroListenedStillEndsIt) {
  LevelOptions options;
  options.countDown = false;
  Build(options);
  // Called before the level is switched on, when the intro is not yet listening. The intro
  // therefore has to notice that the flight is already over instead of waiting for the event.
  level->levelCamera->InitialCameraTravelingDone();
  level->Start();
  EXPECT_EQ(level->substates->currentSubstate.get(), level->playing);
  EXPECT_FLOAT_EQ(timeline.playing, 0.0f) << "play starts before the first frame";
}

// Thirty units at speed 0 would take forever. The report must come within 20 frames, about 0.67 s,
// so the flight is cut short and not flown at some other pace that takes seconds.
TEST_F(IntroRoad, ASpeedOfZeroDoesNotStopTheFlightFromEnding) {
  LevelOptions options;
  options.speed = 0.0f;
  engine::LogCapture log;
  Build(options);
  level->Start();
  engine.RunFrames(20);
  EXPECT_GE(timeline.flyOverReports, 1);
  EXPECT_TRUE(log.Contains("speed is not above 0"));
}

// The path has no length, so a division by it would give NaN or infinity. The finite check on each
// axis catches that, even if the intro ends in time.
TEST_F(IntroRoad, APathOfOnePointFliesNowhereAndStillEndsTheIntro) {
  LevelOptions options;
  options.splinePoints = 1;
  options.countDown = false;
  Build(options);
  level->Start();
  engine.RunFrames(30);
  EXPECT_GE(timeline.flyOverReports, 1);
  const engine::Vector3 at = level->rail->transform()->position();
  EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << engine::ToString(at);
}

// The schedule names the flagged traps in the order the flight passes their show times; a platform
// that is no trap, or an entry without its flag, is left out.
TEST_F(IntroRoad, TheFlightShowsEachFlaggedTrapsIndicatorAsItPassesIt) {
  Build(LevelOptions{});
  // Returns the base type because the traveling's list holds platforms. The objects stay off, so
  // the traps serve as entries in the list and do not act.
  auto makeTrap = [](const std::string& name) -> Platform* {
    auto* object = engine::SceneObject::Create(name);
    object->SetActive(false);
    return object->AddComponent<Trap>();
  };
  auto* first = makeTrap("First");
  auto* plain = engine::SceneObject::Create("Plain");
  plain->SetActive(false);
  auto* second = makeTrap("Second");
  auto* unflagged = makeTrap("Unflagged");
  // This list and the flags below are matched by index: the second entry is flagged but is no
  // trap, and the fourth is a trap without its flag, so the first and third remain.
  level->traveling->_splineTraps = {first, plain->AddComponent<Platform>(), second, unflagged};
  level->traveling->_includeTrapOnSpline = {true, true, true, false};
  level->traveling->showIndicatorTimes = {0.2f, 0.7f, 0.9f};
  level->traveling->indicatorsShowTime = 0.5f;
  level->Start();
  std::vector<const Trap*> shown;
  // The flight takes 3 s after its quarter-second pause; the countdown keeps the fly-over object.
  for (int frame = 0; frame < 110; ++frame) {
    engine.RunFrames(1);
    const Trap* due = level->traveling->currentIndicatorTrap();
    // A trap stays due for many frames, so it is recorded when it differs from the last one. Gaps
    // with no trap due add nothing, but a trap that came back after another would be listed twice
    // and fail the comparison.
    if (due && (shown.empty() || shown.back() != due)) shown.push_back(due);
  }
  // The casts down from Platform are valid because makeTrap() created both objects as Trap.
  EXPECT_EQ(shown, (std::vector<const Trap*>{static_cast<Trap*>(first), static_cast<Trap*>(second)}));
}

TEST_F(IntroRoad, FastForwardDuringTheIntroReachesTheHandler) {
  Build();
  level->Start();
  // Both directions are checked, since a handler that missed the release would leave the game
  // running fast.
  level->intro->TimeFasterEvent(true);
  EXPECT_TRUE(level->fastForward->run);
  level->intro->TimeFasterEvent(false);
  EXPECT_FALSE(level->fastForward->run);
}

TEST_F(IntroRoad, SwitchingAwayFromTheIntroStopsItsCountdown) {
  Build();
  level->Start();
  while (timeline.flyOverFinished < 0.0f && engine::Time::frameCount() < 300) engine.Step();
  // Leaves the intro right after the flight, during the one-second wait before the countdown.
  level->substates->ChangeState(level->playing);
  const float switched = engine::Time::time();
  // 150 frames are 5 s, longer than the 4 s the wait and countdown would have needed, so a
  // countdown still running would show up.
  engine.RunFrames(150);
  EXPECT_LT(timeline.countdownStart, 0.0f);
  // The listener overwrites this time on each start of play, so equality also shows that the
  // abandoned intro did not start play a second time.
  EXPECT_FLOAT_EQ(timeline.playing, switched);
}

class IntroSongs : public IntroRoad {
 protected:
  void SetUp() override {
    // The base fixture must be set up first, or the timeline would have no listeners.
    IntroRoad::SetUp();
    auto* rootObject = engine::SceneObject::Create("MainSystem");
    auto* audioObject = engine::SceneObject::Create("Audio", rootObject->transform());
    audioObject->SetActive(false);
    audio = audioObject->AddComponent<Tolvan::AudioManager>();
    rootObject->AddComponent<Tolvan::MainSystem>()->_audioManager = audio;
    auto& assets = engine::AssetDatabase::Get();
    introSong = static_cast<engine::AudioClip*>(assets.Add("music/intro.json", engine::AudioClip::Tone("", 440.0f, 10.0f)));
    worldSong = static_cast<engine::AudioClip*>(assets.Add("music/world.json", engine::AudioClip::Tone("", 440.0f, 10.0f)));
    auto server = std::make_unique<WorldServer>();
    server->introSong = introSong;
    server->worldSong = worldSong;
    // The asset database takes ownership through the move; the pointer it returns is kept for the
    // tests.
    world = static_cast<WorldServer*>(assets.Add("worlds/TestServer.json", std::move(server)));
  }

  Tolvan::AudioManager* audio = nullptr;
  engine::AudioClip* introSong = nullptr;
  engine::AudioClip* worldSong = nullptr;
  WorldServer* world = nullptr;
};

TEST_F(IntroSongs, TheWorldsIntroSongThenItsWorldSong) {
  // The session carries the world into the level, so it is set before the level starts and the
  // intro picks its song.
  Session()->world = world;
  engine::LogCapture log;
  Build();
  level->Start();
  EXPECT_EQ(audio->musicClip(), introSong);
  EXPECT_TRUE(audio->musicPlaying()->loop);
  RunUntilPlaying();
  EXPECT_EQ(audio->musicClip(), worldSong);
  // Each song is counted to show that the steps of the intro do not start it again.
  EXPECT_EQ(std::count(audio->musicPlayed().begin(), audio->musicPlayed().end(), "intro"), 1);
  EXPECT_EQ(std::count(audio->musicPlayed().begin(), audio->musicPlayed().end(), "world"), 1);
}

TEST_F(IntroSongs, WithoutAWorldNoSongPlaysAndTheIntroRunsTheSame) {
  Session()->world = nullptr;
  Build();
  level->Start();
  RunUntilPlaying();
  EXPECT_EQ(audio->musicClip(), nullptr);
  // The same 4 s as in a level with music: the intro does not wait for a song.
  EXPECT_NEAR(timeline.playing - timeline.flyOverFinished, 4.0f, 2.0f * kFrame);
}

}  // namespace
}  // namespace cameratest
