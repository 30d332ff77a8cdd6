/*
 * Launches the reward particle flights of a LevelCamera and follows them frame by frame to their
 * display targets. The fixture builds a whole level with a main camera, screen targets, particle
 * objects and bend curves, then starts it and runs one frame, so a test begins with an initialised
 * camera. The parameterised test recomputes the path with its own formula and compares each step.
 * The tests after it cover the choice of bend side and seed slot, a missing target, particles
 * destroyed in flight and the set-up of the camera.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/cameras/CameraLevel.h"
#include "cameras/LevelCamera.h"
#include "cameras/ParticlesCamera.h"
#include "engine/core/Core.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "framework/core/HAnimationCurve.h"
#include "level/GameSession.h"

namespace cameratest {
namespace {

// The frame time the tests expect from one RunFrames step; the flight clock below adds it once a
// step.
constexpr float kFrame = 1.0f / 30.0f;
constexpr float kTrailTime = 0.4f;

// A level whose display targets are plain objects named as the level camera looks them up, at
// screen pixels, and a main camera at (0, 0, -20) looking along +z.
class Flights : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* cameraObject = engine::SceneObject::Create("MainCamera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -20.0f});
    camera = cameraObject->AddComponent<engine::Camera>();
    // The seed targets lie 50 pixels apart, far more than the 0.05 pixel tolerance of the checks,
    // so a flight to the wrong slot fails.
    Target(LevelCamera::SEED1_TARGET, {100.0f, 500.0f});
    Target(LevelCamera::SEED2_TARGET, {150.0f, 500.0f});
    Target(LevelCamera::SEED3_TARGET, {200.0f, 500.0f});
    Target(LevelCamera::TIME_TARGET, {600.0f, 520.0f});
    Target(LevelCamera::EXTRA_LIFE_TARGET, {20.0f, 40.0f});

    auto* holder = level.levelCamera->sceneObject()->AddComponent<ParticlesCamera>();
    holder->seedParticles = Particles("SeedParticles");
    holder->seedParticles2 = Particles("SeedParticles2");
    holder->seedParticles3 = Particles("SeedParticles3");
    holder->timeParticles = Particles("TimeParticles");
    holder->extraLifeParticles = Particles("ExtraLifeParticles");
    particles = holder;
    LevelCamera* director = level.levelCamera;
    // The holder, the curves and the targets are all in place before level.Start(), so the level
    // camera can find them while it initialises.
    director->cameraParticles = holder;
    // Sideways out and back, upwards a straight rise: both bends end where they started.
    const engine::AnimationCurve bump({engine::Keyframe(0.0f, 0.0f), engine::Keyframe(0.5f, 1.0f), engine::Keyframe(1.0f, 0.0f)});
    // The sideways curves peak at 1 halfway and the upward ones at 0.5, so swapped axes would
    // show. Both are 0 at the start and end, so a flight begins and ends on the straight line
    // between its two points.
    for (auto* curve : {&director->particlesCameraCurveX, &director->particlesTimeCameraCurveX,
                        &director->particlesExtraLifeCameraCurveX})
      *curve = bump;
    for (auto* curve : {&director->particlesCameraCurveY, &director->particlesTimeCameraCurveY,
                        &director->particlesExtraLifeCameraCurveY})
      *curve = engine::AnimationCurve({engine::Keyframe(0.0f, 0.0f), engine::Keyframe(0.5f, 0.5f), engine::Keyframe(1.0f, 0.0f)});
    level.Start();
    engine.RunFrames(1);
  }

  // The position holds screen pixels, not world units; a test must convert it through the camera
  // before comparing it with a flight.
  void Target(const char* name, engine::Vector2 pixels) {
    engine::SceneObject::Create(name)->transform()->SetPosition({pixels.x, pixels.y, 0.0f});
  }

  // Gives the object both components the flight controls. The trail starts with a time other than
  // zero, so the tests can tell a hidden trail (0) from a restored one (kTrailTime).
  engine::Transform* Particles(const std::string& name) {
    auto* object = engine::SceneObject::Create(name);
    object->AddComponent<engine::ParticleSystem>();
    object->AddComponent<engine::TrailRenderer>()->time = kTrailTime;
    return object->transform();
  }

  // The flight's place at the fraction u of its time, as the director's curves and amplitude give it.
  engine::Vector3 Expected(const engine::Vector3& posStart, const engine::Vector3& end, float u,
                           const engine::AnimationCurve& x, const engine::AnimationCurve& y) const {
    // The flight bends away from the side it starts on, and a start on the centre line counts as
    // right. With the camera at (0, 0, -20) and right = (1, 0, 0), a start at x = 5 gives a dot
    // product of 5, so side becomes (-1, 0, 0); a start at x = -5 keeps (1, 0, 0). Halfway, the
    // place is the midpoint plus one amplitude sideways and half an amplitude up.
    const engine::Transform* view = camera->transform();
    engine::Vector3 side = view->right();
    if (engine::Dot(side, posStart - view->position()) >= 0.0f) side = -side;
    const float amplitude = level.levelCamera->curveAmplitude;
    auto bend = [&](float u) { return side * x.Evaluate(u) * amplitude + view->up() * y.Evaluate(u) * amplitude; };
    return engine::Lerp(posStart + bend(0.0f), end, u) + bend(u);
  }

  // The engine is declared first, so it exists before the level is built and is destroyed after
  // it.
  engine::Engine engine;
  CameraLevel level;
  engine::Camera* camera = nullptr;
  ParticlesCamera* particles = nullptr;
};

// One launch and the duration expected of it in seconds. The kind selects the particles, the
// target, the curves and the method to call, and these four must agree.
struct FlightCase {
  const char* name;
  int kind;  // 0 seed, 1 time, 2 extra life
  engine::Vector3 posStart;
  float flightTime;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }

class EachFlight : public Flights, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(EachFlight, BendsAlongItsCurvesToItsTargetAndEndsOnTime) {
  const FlightCase& c = GetParam();
  LevelCamera* director = level.levelCamera;
  // A seed case expects the first slot, so it relies on the session's count of rescued seeds still
  // being 0.
  engine::Transform* object = c.kind == 0 ? particles->seedParticles.get()
                              : c.kind == 1 ? particles->timeParticles.get()
                                            : particles->extraLifeParticles.get();
  const char* targetName = c.kind == 0 ? LevelCamera::SEED1_TARGET
                           : c.kind == 1 ? LevelCamera::TIME_TARGET
                                         : LevelCamera::EXTRA_LIFE_TARGET;
  const engine::Vector3 pixels = engine::SceneManager::GetActiveScene()->Find(targetName)->transform()->position();
  // The depth is the straight-line distance from camera to start, not the distance along the view
  // axis. For the start (5, 1, 10) it is sqrt(25 + 1 + 900), about 30.43, although the start lies
  // only 30 ahead. Using 30 here would put the end point elsewhere along the target's screen ray.
  const float depth = engine::Distance(camera->transform()->position(), c.posStart);
  const engine::Vector3 end = camera->ScreenToWorldPoint({pixels.x, pixels.y, depth});
  const engine::AnimationCurve& x = c.kind == 0 ? director->particlesCameraCurveX
                                    : c.kind == 1 ? director->particlesTimeCameraCurveX
                                                  : director->particlesExtraLifeCameraCurveX;
  const engine::AnimationCurve& y = c.kind == 0 ? director->particlesCameraCurveY
                                    : c.kind == 1 ? director->particlesTimeCameraCurveY
                                                  : director->particlesExtraLifeCameraCurveY;
  auto* system = object->sceneObject()->GetComponent<engine::ParticleSystem>();
  auto* trail = object->sceneObject()->GetComponent<engine::TrailRenderer>();

  // The launch already takes the first step: the loop below checks step 1 before it runs a frame.
  if (c.kind == 0) director->ParticlesCameraEffect(c.posStart);
  if (c.kind == 1) director->TimeCameraEffect(c.posStart);
  if (c.kind == 2) director->ExtraLifeCameraEffect(c.posStart);
  EXPECT_TRUE(system->isPlaying());
  // The flight's clock, kept as the flight keeps it: one frame's time a step, never past its time.
  float timer = 0.0f;
  // Clamping makes the last fraction exactly 1. The extra life flight of 0.15 s shows it: four
  // steps reach 0.133, the fifth would reach 0.167 and is held at 0.15. Its five steps last 0.167
  // s, within the one-frame tolerance of the duration check. With five hidden frames its trail
  // stays at 0 all the way.
  int step = 0;
  while (timer < c.flightTime) {
    timer = std::min(timer + kFrame, c.flightTime);
    ++step;
    ASSERT_TRUE(Near(object->position(), Expected(c.posStart, end, timer / c.flightTime, x, y))) << "step " << step;
    // No streak from where the particles were: the trail comes back after five frames.
    EXPECT_FLOAT_EQ(trail->time, step <= LevelCamera::kTrailHiddenFrames ? 0.0f : kTrailTime) << "step " << step;
    EXPECT_TRUE(system->isPlaying()) << "step " << step;
    // After the step that reaches the end, this runs one more frame. The system still plays on
    // that last step and has stopped only after this frame, which the checks below the loop rely
    // on.
    engine.RunFrames(1);
  }
  // Summed frame times may fall short of the time by a hair, which costs one more frame.
  EXPECT_NEAR(float(step) * kFrame, c.flightTime, kFrame * 1.01f) << "the flight lasts its time";
  EXPECT_TRUE(Near(object->position(), end));
  // Seen from the main camera, the flight ends on its target's pixels.
  const engine::Vector3 onScreen = camera->WorldToScreenPoint(object->position());
  EXPECT_NEAR(onScreen.x, pixels.x, 0.05f);
  EXPECT_NEAR(onScreen.y, pixels.y, 0.05f);
  EXPECT_FALSE(system->isPlaying());
  // A finished flight leaves the trail hidden rather than giving back kTrailTime.
  EXPECT_FLOAT_EQ(trail->time, 0.0f);
}

// The seed starts at x = 5, -5 and 0 cover a positive, a negative and a zero side product. The
// last argument names each test after its case, so the names must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EachFlight,
    ::testing::Values(FlightCase{"seed_from_the_right", 0, {5.0f, 1.0f, 10.0f}, 1.5f},
                      FlightCase{"seed_from_the_left", 0, {-5.0f, 1.0f, 10.0f}, 1.5f},
                      FlightCase{"seed_on_the_centre_line", 0, {0.0f, 1.0f, 10.0f}, 1.5f},
                      FlightCase{"time", 1, {3.0f, 0.0f, 5.0f}, 0.75f},
                      FlightCase{"extra_life", 2, {-2.0f, 2.0f, 8.0f}, 0.15f}),
    [](const ::testing::TestParamInfo<FlightCase>& info) { return std::string(info.param.name); });

TEST_F(Flights, AStartOnTheCentreLineBendsAsOneOnTheRight) {
  LevelCamera* director = level.levelCamera;
  engine::Transform* object = particles->seedParticles.get();
  director->ParticlesCameraEffect({0.0f, 0.0f, 10.0f});
  // The launch took step 1, so 21 frames bring the flight to step 22: 22/30 s of 1.5 s, a fraction
  // of about 0.49.
  engine.RunFrames(21);
  // Halfway the sideways bend is at its widest, and it points left.
  EXPECT_LT(object->position().x, -director->curveAmplitude * 0.5f);
}

TEST_F(Flights, SeedsGoToTheFirstSecondAndThirdPlaceThenAlwaysTheThird) {
  LevelCamera* director = level.levelCamera;
  // The last entry repeats the third slot on purpose: a count of 3 has no slot of its own and must
  // use the third again.
  const std::vector<engine::Transform*> objects = {particles->seedParticles.get(), particles->seedParticles2.get(),
                                                   particles->seedParticles3.get(), particles->seedParticles3.get()};
  const std::vector<const char*> targets = {LevelCamera::SEED1_TARGET, LevelCamera::SEED2_TARGET,
                                            LevelCamera::SEED3_TARGET, LevelCamera::SEED3_TARGET};
  for (int32_t rescued = 0; rescued < 4; ++rescued) {
    // The count decides the slot, so it is set before the launch: 0 picks the first, 1 the second,
    // 2 and 3 the third.
    Tolvan::NonPersistentSingleton<GameSession>::Get()->numRescuedSeeds = rescued;
    director->ParticlesCameraEffect({1.0f, 2.0f, 3.0f});
    // 50 frames are about 1.67 s, longer than a seed flight of 1.5 s, so each flight has ended
    // before its place is read and the next one starts.
    engine.RunFrames(50);
    const engine::Vector3 pixels =
        engine::SceneManager::GetActiveScene()->Find(targets[rescued])->transform()->position();
    const engine::Vector3 onScreen = camera->WorldToScreenPoint(objects[rescued]->position());
    EXPECT_NEAR(onScreen.x, pixels.x, 0.05f) << "seed " << rescued;
    EXPECT_NEAR(onScreen.y, pixels.y, 0.05f) << "seed " << rescued;
  }
}

TEST_F(Flights, AFlightWhoseTargetIsGoneMovesNothingAndSaysSoOnce) {
  // DestroyImmediate removes the target at once, so the launches below already run without it,
  // with no frame in between.
  engine::Object::DestroyImmediate(engine::SceneManager::GetActiveScene()->Find(LevelCamera::TIME_TARGET));
  engine::Transform* object = particles->timeParticles.get();
  const engine::Vector3 before = object->position();
  engine::LogCapture log;
  level.levelCamera->TimeCameraEffect({1.0f, 1.0f, 1.0f});
  // The second launch is there for the count below: it must fail as quietly as the first one
  // failed loudly.
  level.levelCamera->TimeCameraEffect({1.0f, 1.0f, 1.0f});
  engine.RunFrames(30);
  EXPECT_TRUE(Near(object->position(), before));
  EXPECT_EQ(log.Count("[LevelCamera] The time flight has no display target; nothing flies"), 1);
}

TEST_F(Flights, ParticlesDestroyedMidFlightEndTheFlight) {
  engine::Transform* object = particles->extraLifeParticles.get();
  level.levelCamera->ExtraLifeCameraEffect({1.0f, 1.0f, 1.0f});
  // The first step has run inside the launch, so the particles vanish between two steps and the
  // flight must notice it on its next one.
  engine::Object::DestroyImmediate(object->sceneObject());
  engine.RunFrames(10);
  // The holder's reference turns false once its object is destroyed. Ten frames also outlast the
  // 0.15 s of the flight.
  EXPECT_FALSE(particles->extraLifeParticles);
}

TEST_F(Flights, InitialisationAsksTheMainCameraForADepthTexture) {
  // Tests the one bit, since the mode is a set of flags and others may be on as well.
  EXPECT_NE(camera->depthTextureMode & engine::DepthTextureDepth, 0);
  EXPECT_EQ(level.levelCamera->mainCamera(), camera);
  EXPECT_EQ(level.levelCamera->blorinsLevel(), level.hub);
}

}  // namespace
}  // namespace cameratest
