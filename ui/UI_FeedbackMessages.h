#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "framework/core/NonPersistentSingleton.h"

namespace engine {
class Reflector;
}

namespace Tolvan::UI {

class UI_Tutorials;

// A short assistant bubble for a few seconds, unless a tutorial runs.
class UI_FeedbackMessages : public NonPersistentSingleton<UI_FeedbackMessages> {
  ENGINE_TYPE(UI_FeedbackMessages, NonPersistentSingleton<UI_FeedbackMessages>)

  static void Reflect(engine::Reflector& r);

  UI_FeedbackMessages();
  ~UI_FeedbackMessages() override;

  // Dropped while a tutorial of the registry is active.
  void ShowMessage(const std::string& ids, float seconds);

  engine::Ref<UI_Tutorials> ui_tutorials;

 private:
  engine::Routine CoShowMessage(std::string ids, float seconds);
};

}  // namespace Tolvan::UI
