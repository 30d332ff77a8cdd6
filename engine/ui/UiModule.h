#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

class Canvas;
class LayoutGroup;

// The toolkit's place in the frame loop: in the input stage, before the event system reads the
// pointer, and again before drawing, root canvases are fitted to the screen and layout groups
// lay out their children.
class UiModule : public EngineModule {
 public:
  static UiModule& Current();

  void Add(Canvas* canvas);
  void Remove(Canvas* canvas);
  void Add(LayoutGroup* group);
  void Remove(LayoutGroup* group);

  void Input() override { Refresh(); }
  void Render() override { Refresh(); }
  void Refresh();

 private:
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<LayoutGroup>> groups_;
};

}  // namespace engine
