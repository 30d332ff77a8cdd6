#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/render/OverlayPainter.h"

namespace engine {

class Canvas;
class LayoutGroup;

// The toolkit's place in the frame loop: in the input stage, before the event system reads the
// pointer, and again before drawing, root canvases are fitted to the screen and layout groups
// lay out their children. It draws the canvases too: screen-space camera canvases into their
// camera's picture, overlay canvases over the screen, in sorting order and, within a canvas, in
// hierarchy order, each graphic's geometry in its colour times the alpha of the groups above it.
class UiModule : public EngineModule, public OverlayPainter {
 public:
  static UiModule& Current();

  void Add(Canvas* canvas);
  void Remove(Canvas* canvas);
  void Add(LayoutGroup* group);
  void Remove(LayoutGroup* group);

  void Input() override { Refresh(); }
  void Render() override { Refresh(); }
  void Refresh();

  void PaintForCamera(const Camera& camera, RenderTexture& target) override;
  void PaintOverlay(RenderTexture& screen) override;

 private:
  // Root canvases that pass the test, back to front.
  template <class Pred>
  std::vector<Canvas*> RootCanvases(Pred pred) const;
  void Paint(const std::vector<Canvas*>& canvases, RenderTexture& target);

  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<LayoutGroup>> groups_;
};

}  // namespace engine
