/*
 * Creates the render components in two ways, from a scene's JSON and directly in code, and checks
 * the values they start with. The scene path registers a loader under a name, loads that name and
 * then looks the object up in the active scene. The particle system gets its own test because its
 * flag is read when the component wakes, so what matters is when the flag is set.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Core.h"
#include "engine/data/Data.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"

namespace {

using namespace engine;

// One object of a scene file carrying the render components.
const char* kScene = R"({"version": 1, "objects": [{"name": "Shot", "components": [
  {"type": "Camera", "fields": {"fieldOfView": 35}},
  {"type": "Renderer", "enabled": false},
  {"type": "TrailRenderer", "fields": {"time": 0.25}},
  {"type": "ParticleSystem", "fields": {"playOnAwake": false}},
  {"type": "Projector", "enabled": false}]}]})";

TEST(RenderComponents, SceneFilesSetThem) {
  Engine engine;
  SceneManager::RegisterScene("Shot", [](Scene& scene, std::string& error) {
    return ReadScene(nlohmann::json::parse(kScene), scene, error, "shot");
  });
  // Started before the load, so a refused scene can print what was logged.
  LogCapture log;
  ASSERT_TRUE(SceneManager::LoadScene("Shot")) << log.Text();
  SceneObject* shot = SceneManager::GetActiveScene()->Find("Shot");
  ASSERT_NE(shot, nullptr);
  EXPECT_FLOAT_EQ(shot->GetComponent<Camera>()->fieldOfView, 35.0f);
  // The exact lookup is needed because a trail also counts as a Renderer, and the trail on this
  // object is enabled.
  EXPECT_FALSE(shot->GetComponentExact<Renderer>()->enabled());
  EXPECT_FLOAT_EQ(shot->GetComponent<TrailRenderer>()->time, 0.25f);
  EXPECT_TRUE(shot->GetComponent<TrailRenderer>()->enabled());
  EXPECT_FALSE(shot->GetComponent<ParticleSystem>()->isPlaying());
  EXPECT_FALSE(shot->GetComponent<Projector>()->enabled());
  EXPECT_EQ(shot->GetComponents<Renderer>().size(), 2u) << "a trail is a renderer";
}

TEST(RenderComponents, DefaultsAtCreation) {
  Engine engine;
  auto* o = SceneObject::Create("Defaults");
  EXPECT_FLOAT_EQ(o->AddComponent<Camera>()->fieldOfView, 60.0f);
  EXPECT_FLOAT_EQ(o->AddComponent<TrailRenderer>()->time, 5.0f);
  EXPECT_TRUE(o->AddComponent<Renderer>()->enabled());
}

TEST(RenderComponents, AParticleSystemPlaysOnCreationUnlessToldNot) {
  Engine engine;
  auto* o = SceneObject::Create("Fx");
  auto* p = o->AddComponent<ParticleSystem>();
  // No frame has run yet: adding the component to an active object is enough to start it.
  EXPECT_TRUE(p->isPlaying());
  p->Stop();
  EXPECT_FALSE(p->isPlaying());
  p->Play();
  EXPECT_TRUE(p->isPlaying());

  auto* later = SceneObject::Create("Later");
  // On an inactive object the component does not wake when added, which leaves time to clear
  // playOnAwake before SetActive(true) acts on it.
  later->SetActive(false);
  auto* q = later->AddComponent<ParticleSystem>();
  q->playOnAwake = false;
  later->SetActive(true);
  EXPECT_FALSE(q->isPlaying());
}

}  // namespace
