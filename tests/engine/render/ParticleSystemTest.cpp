/*
 * Checks how many particles a system holds as it plays, stops, pauses and is cleared, and where
 * they fly. Emitter sets up a system with a rate and a lifetime; time then passes for the whole
 * scene through RunSeconds, or for a single system through Simulate. Expected counts are rate
 * times simulated seconds, capped by the lifetime, with one particle of leeway where frame steps
 * decide the exact moment.
 */
#include <gtest/gtest.h>

#include "tests/support/Frames.h"
#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"

namespace {

using namespace engine;

// The rate is in particles per second, the lifetime in seconds. Play is not called: the tests rely
// on a new system playing by itself.
ParticleSystem* Emitter(float rate, float lifetime) {
  auto* ps = SceneObject::Create("Fx")->AddComponent<ParticleSystem>();
  ps->emission.rateOverTime = rate;
  ps->main.startLifetime = lifetime;
  return ps;
}

using testsupport::RunSeconds;

TEST(ParticleSystem, CountGrowsWithTheRateUntilTheLifetimeCapsIt) {
  // Rate 10 a second, each living 2 seconds: 10 after one second, then a steady 20.
  struct Sample {
    float at;
    int count;
  };
  const Sample samples[] = {{0.5f, 5}, {1.0f, 10}, {2.0f, 20}, {3.0f, 20}, {6.0f, 20}};
  Engine engine;
  ParticleSystem* ps = Emitter(10, 2);
  float ran = 0;
  for (const Sample& s : samples) {
    // The sample times count from the start, so only the difference to the last one is run.
    RunSeconds(engine, s.at - ran);
    ran = s.at;
    EXPECT_NEAR(ps->particleCount(), s.count, 1) << "after " << s.at << " s";
  }
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_TRUE(ps->IsAlive());
}

TEST(ParticleSystem, StoppedParticlesLiveOutTheirLifetime) {
  Engine engine;
  ParticleSystem* ps = Emitter(10, 2);
  RunSeconds(engine, 1);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  // Stop ends the emission only; the particles already out keep the system alive.
  EXPECT_TRUE(ps->IsAlive());
  const int before = ps->particleCount();
  // The oldest particle was about 1 second old at the stop and is now about 1.5, still under its 2
  // seconds. After 1.6 more, 2.1 seconds have passed since the stop, and even the youngest is
  // gone.
  RunSeconds(engine, 0.5f);
  EXPECT_EQ(ps->particleCount(), before) << "none is emitted, none has died yet";
  RunSeconds(engine, 1.6f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
  ps->Play();
  RunSeconds(engine, 1);
  EXPECT_NEAR(ps->particleCount(), 10, 1);
  // Clears at once, without a frame having to pass.
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystem, SimulationSpeedPauseAndAOneShotDuration) {
  Engine engine;
  // A lifetime of 10 seconds outlasts the test, so no particle dies and the counts show emission
  // alone.
  ParticleSystem* fast = Emitter(10, 10);
  // One second of engine time counts as two here, giving 20 particles at 10 a second.
  fast->main.simulationSpeed = 2.0f;
  ParticleSystem* paused = Emitter(10, 10);
  ParticleSystem* burst = Emitter(10, 10);
  burst->main.loop = false;
  burst->main.duration = 0.5f;
  RunSeconds(engine, 0.5f);
  paused->Pause();
  EXPECT_FALSE(paused->isPlaying());
  EXPECT_TRUE(paused->isPaused());
  RunSeconds(engine, 0.5f);
  EXPECT_NEAR(fast->particleCount(), 20, 1);
  EXPECT_NEAR(paused->particleCount(), 5, 1) << "a paused system neither emits nor ages";
  EXPECT_NEAR(burst->particleCount(), 5, 1) << "a system that does not loop emits for its duration only";
  EXPECT_FALSE(burst->isEmitting());
  EXPECT_TRUE(burst->IsAlive());
  paused->Play();
  RunSeconds(engine, 0.5f);
  EXPECT_NEAR(paused->particleCount(), 10, 1) << "play resumes where the pause left off";
  // Clear removes the particles but does not stop the system.
  paused->Clear();
  EXPECT_EQ(paused->particleCount(), 0);
  EXPECT_TRUE(paused->isPlaying());
}

TEST(ParticleSystem, ParticlesLeaveAlongTheObjectsForwardAxis) {
  Engine engine;
  ParticleSystem* ps = Emitter(10, 5);
  // Angle 0 takes away the spread, so a particle leaves exactly along the forward axis.
  ps->shape.angle = 0;
  ps->main.startSpeed = 2.0f;
  ps->transform()->SetPosition({1, 0, 0});
  // A tenth of a second at 10 a second emits exactly one particle. The next second moves it by 2
  // units along z and leaves x at the emitter's 1.
  ps->Simulate(0.1f);
  ASSERT_EQ(ps->particleCount(), 1);
  ps->Simulate(1.0f);
  // More particles have been emitted by now; the first in the list is still the oldest one.
  const auto& first = ps->particles().front();
  EXPECT_NEAR(first.position.z, 2.0f, 1e-4f);
  EXPECT_NEAR(first.position.x, 1.0f, 1e-4f);
}

}  // namespace
