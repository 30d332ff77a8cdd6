/*
 * Reads and changes the screen's size and orientation without storing either itself: the size
 * lives in the current Engine, the orientation in the render module's settings. An orientation
 * change may rewrite the size, whereas SetResolution leaves the orientation alone.
 */
#include "engine/render/Screen.h"

#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"

namespace engine {

namespace {
bool Portrait(ScreenOrientation o) { return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown; }
}  // namespace

int Screen::width() { return Engine::Current().screenWidth; }
int Screen::height() { return Engine::Current().screenHeight; }

void Screen::SetResolution(int width, int height) {
  if (width < 1 || height < 1) {
    Debug::LogError("Screen.SetResolution: " + std::to_string(width) + "x" + std::to_string(height) + " is no size");
    return;
  }
  Engine::Current().screenWidth = width;
  Engine::Current().screenHeight = height;
}

ScreenOrientation Screen::orientation() { return RenderModule::Get().settings.orientation; }

void Screen::SetOrientation(ScreenOrientation orientation) {
  ScreenOrientation& current = RenderModule::Get().settings.orientation;
  // Swaps only between two fixed orientations of different shape: at 1280x720, LandscapeLeft to
  // Portrait gives 720x1280, while LandscapeLeft to LandscapeRight keeps the size. Entering or
  // leaving AutoRotation keeps it too.
  if (orientation != ScreenOrientation::AutoRotation && Portrait(orientation) != Portrait(current) &&
      current != ScreenOrientation::AutoRotation) {
    Engine& e = Engine::Current();
    std::swap(e.screenWidth, e.screenHeight);
  }
  // `current` refers to the stored setting itself, so it is overwritten only after the test above
  // has used the old value.
  current = orientation;
}

}  // namespace engine
