#pragma once

namespace engine {

class Camera;
class RenderTexture;

// A layer of the engine that draws on top of the 3D picture (the UI toolkit's canvases). The render
// layer asks every engine module that is one, so it needs to know nothing of what is drawn.
class OverlayPainter {
 public:
  virtual ~OverlayPainter() = default;
  // What belongs to one camera's picture, drawn right after its 3D view.
  virtual void PaintForCamera(const Camera& camera, RenderTexture& target) = 0;
  // What lies on the screen over every camera, drawn once the screen's cameras have drawn.
  virtual void PaintOverlay(RenderTexture& screen) = 0;
};

}  // namespace engine
