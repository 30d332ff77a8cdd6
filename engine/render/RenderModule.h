#pragma once
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/core/Application.h"

namespace engine {

class Camera;
class Component;

// The render layer of an engine: advances particles, trails and timelines every frame, keeps the
// screen's picture and the active render target, and draws cameras with the rasteriser.
class RenderModule : public EngineModule {
 public:
  static RenderModule& Get();

  struct Settings {
    bool fog = false;
    glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    glm::vec4 ambient{0.35f, 0.35f, 0.4f, 1.0f};
  };
  Settings settings;

  // When on, every enabled camera draws each frame in increasing depth; off (the default on
  // this headless machine), cameras draw only when asked to.
  bool drawEveryFrame = false;
  // When on, a camera's picture also shows the frame's debug lines and cubes (DebugLines), drawn
  // over the 3D view and under the overlays.
  bool drawGizmos = false;
  Event<Camera*> postRender;

  // The picture of the screen, sized as the screen is now.
  RenderTexture& screen();
  RenderTexture* activeTarget() const { return active_.get(); }
  void SetActiveTarget(RenderTexture* target) { active_ = target; }
  // What reading pixels reads: the active target, else the screen.
  RenderTexture& readTarget();

  void RenderCamera(Camera& camera);
  // Every enabled camera that draws to the screen, in increasing depth, then the overlays.
  void RenderScreen();
  // The engine's overlay painters (screen canvases) over a picture of the screen.
  void PaintOverlays(RenderTexture& screen);
  // Pictures drawn since the engine started.
  long drawnPictures() const { return drawn_; }

  void Track(Component* c);
  void Untrack(Component* c);

  void Render() override;

 private:
  std::unique_ptr<RenderTexture> screen_;
  Ref<RenderTexture> active_;
  std::vector<Ref<Component>> tracked_;
  long drawn_ = 0;
};

}  // namespace engine
