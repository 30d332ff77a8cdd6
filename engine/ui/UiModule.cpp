#include "engine/ui/UiModule.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

UiModule& UiModule::Current() { return Engine::Current().OwnedModule<UiModule>(); }

void UiModule::Add(Canvas* canvas) { canvases_.emplace_back(canvas); }
void UiModule::Add(LayoutGroup* group) { groups_.emplace_back(group); }

void UiModule::Remove(Canvas* canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
}

void UiModule::Remove(LayoutGroup* group) {
  std::erase_if(groups_, [&](const Ref<LayoutGroup>& g) { return !g || g.get() == group; });
}

void UiModule::Refresh() {
  for (auto& c : std::vector<Ref<Canvas>>(canvases_))
    if (c) c->FitScreen();
  for (auto& g : std::vector<Ref<LayoutGroup>>(groups_))
    if (g && g->isActiveAndEnabled()) g->Rebuild();
}

}  // namespace engine
