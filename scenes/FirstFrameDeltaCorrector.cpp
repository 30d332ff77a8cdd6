#include "scenes/FirstFrameDeltaCorrector.h"

#include <charconv>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"

namespace {
std::string Text(float value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof(buffer), value).ptr;
  return std::string(buffer, end);
}
}  // namespace

void FirstFrameDeltaCorrector::Reflect(engine::Reflector& r) {
  r.Field("_maximumDeltaTime", &FirstFrameDeltaCorrector::_maximumDeltaTime);
  r.Field("_pauseUntilStabilize", &FirstFrameDeltaCorrector::_pauseUntilStabilize);
}

void FirstFrameDeltaCorrector::Awake() {
  engine::Behaviour::Awake();
  defaultMaxDeltaTime = engine::Time::maximumDeltaTime();
  engine::Time::SetMaximumDeltaTime(_maximumDeltaTime);
  _corrected = true;
  engine::Debug::Log("[FirstFrameDeltaCorrector] Correcting delta to " + Text(_maximumDeltaTime));
}

void FirstFrameDeltaCorrector::Start() {
  engine::Behaviour::Start();
  if (!_pauseUntilStabilize) return;
  defaultTimeScale = engine::Time::timeScale();
  engine::Time::SetTimeScale(0.0f);
  _paused = true;
}

void FirstFrameDeltaCorrector::Update() {
  engine::Behaviour::Update();
  engine::Debug::Log("[FirstFrameDeltaCorrector] First frame delta " + Text(engine::Time::deltaTime()));
  Restore();
  engine::Object::Destroy(sceneObject());
}

void FirstFrameDeltaCorrector::OnDestroy() {
  // Gone before its first frame (its scene replaced at once): the game must not stay slowed or
  // stopped.
  Restore();
  engine::Behaviour::OnDestroy();
}

void FirstFrameDeltaCorrector::Restore() {
  if (_corrected) engine::Time::SetMaximumDeltaTime(defaultMaxDeltaTime);
  if (_paused) engine::Time::SetTimeScale(defaultTimeScale);
  _corrected = false;
  _paused = false;
}

ENGINE_REGISTER(FirstFrameDeltaCorrector)
