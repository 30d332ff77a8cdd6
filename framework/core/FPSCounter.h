#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "framework/core/Singleton.h"

namespace engine {
class Reflector;
}

namespace Tolvan {

// A frame-rate reading refreshed every `frequency` seconds of real time: green from 30 fps, red
// above 10, yellow at 10 or below.
class FPSCounter : public Singleton<FPSCounter> {
  ENGINE_TYPE(FPSCounter, Singleton<FPSCounter>)

  static void Reflect(engine::Reflector& r);

  // The window rectangle: x, y, width, height.
  glm::vec4 startRect{10.0f, 10.0f, 75.0f, 50.0f};
  bool updateColor = true;
  bool allowDrag = true;
  float frequency = 0.5f;
  int nbDecimal = 1;
  bool dontDestroyOnLoad = false;
  bool destroyOnRelease = true;

  float accum = 0.0f;
  int frames = 0;
  glm::vec4 color{1.0f};
  std::string sFPS;

  // The window's label.
  std::string Label() const { return sFPS + " FPS"; }
  // The colour the window is drawn in.
  glm::vec4 DrawColor() const { return updateColor ? color : glm::vec4(1.0f); }
  // The label's font size for the current screen.
  static int FontSize();

 protected:
  void ClaimInstance() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine Reading();
};

}  // namespace Tolvan
