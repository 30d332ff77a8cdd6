#include "engine/core/Time.h"

#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
TimeState& T() { return Engine::Current().time(); }
}  // namespace

float Time::deltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float s) {
  if (s > 0) T().fixedDeltaTime = s;
}
float Time::time() { return float(T().inFixedStep ? T().fixedTime : T().time); }
float Time::unscaledTime() { return float(T().unscaledTime); }
float Time::fixedTime() { return float(T().fixedTime); }
float Time::realtimeSinceStartup() { return float(T().realtime); }
float Time::timeSinceLevelLoad() { return float(T().time - T().levelLoadTime); }
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float s) { T().timeScale = s < 0 ? 0 : s; }
float Time::maximumDeltaTime() { return T().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float s) {
  if (s > 0) T().maximumDeltaTime = s;
}
long Time::frameCount() { return T().frameCount; }
bool Time::inFixedTimeStep() { return T().inFixedStep; }

int Application::targetFrameRate() { return T().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }
void Application::Quit() { Engine::Current().quitRequested = true; }
bool Application::isQuitting() { return Engine::Current().quitRequested; }
bool Application::isShuttingDown() { return Engine::Current().shuttingDown; }
const std::string& Application::persistentDataPath() { return Engine::Current().persistentDataPath; }
void Application::SetPersistentDataPath(std::string path) { Engine::Current().persistentDataPath = std::move(path); }
void Application::ReportFocus(bool hasFocus) { Engine::Current().ReportApplicationState(false, hasFocus); }
void Application::ReportPause(bool paused) { Engine::Current().ReportApplicationState(true, paused); }
bool Application::isFocused() { return Engine::Current().applicationFocused(); }
bool Application::isPaused() { return Engine::Current().applicationPaused(); }

int Screen::sleepTimeout() { return T().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { T().sleepTimeout = value; }
int Screen::width() { return Engine::Current().screenWidth; }
int Screen::height() { return Engine::Current().screenHeight; }
void Screen::SetResolution(int w, int h) {
  if (w < 1 || h < 1) {
    Debug::LogError("Screen.SetResolution: " + std::to_string(w) + "x" + std::to_string(h) + " is no size");
    return;
  }
  Engine::Current().screenWidth = w;
  Engine::Current().screenHeight = h;
}
ScreenOrientation Screen::orientation() { return Engine::Current().screenOrientation; }
void Screen::SetOrientation(ScreenOrientation orientation) {
  auto portrait = [](ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
  };
  Engine& e = Engine::Current();
  if (orientation != ScreenOrientation::AutoRotation && e.screenOrientation != ScreenOrientation::AutoRotation &&
      portrait(orientation) != portrait(e.screenOrientation))
    std::swap(e.screenWidth, e.screenHeight);
  e.screenOrientation = orientation;
}

void GarbageCollector::Collect() { ++Engine::Current().gcRequests; }
int GarbageCollector::requests() { return Engine::Current().gcRequests; }

}  // namespace engine
