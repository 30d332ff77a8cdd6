#include "framework/services/TutorialScreen.h"

namespace Tolvan {

void TutorialScreen::Install(ITutorialScreen* screen) {
  engine::Engine::Current().OwnedModule<TutorialScreen>().screen_ = screen;
}

ITutorialScreen* TutorialScreen::Current() {
  if (!engine::Engine::HasCurrent()) return nullptr;
  const TutorialScreen* module = engine::Engine::Current().FindModule<TutorialScreen>();
  return module ? module->screen_ : nullptr;
}

}  // namespace Tolvan
