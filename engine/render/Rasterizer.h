#pragma once

namespace engine {

class Camera;
class RenderTexture;

// A small software rasteriser: the camera's view of every loaded scene into a render texture.
// Depth-tested triangles of each enabled renderer on an active object whose layer the camera
// draws, Lambert shaded per face in the main colour of the renderer's first material (times its
// main texture) under the scene's lights and ambient light (unlit when the scene has no light),
// plus emission; trails and particles as coloured discs; projectors darken what they cover;
// fog over all. Where no material is given the surface is magenta.
class Rasterizer {
 public:
  static void Draw(const Camera& camera, RenderTexture& target);
  // The frame's debug lines and cubes (DebugLines) over what the camera has drawn, cubes as
  // their twelve edges, blended by their alpha and never hidden by depth.
  static void DrawDebugShapes(const Camera& camera, RenderTexture& target);
};

}  // namespace engine
