#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "framework/core/CompGetter.h"
#include "framework/core/NonPersistentSingleton.h"
#include "framework/services/TutorialScreen.h"

namespace engine {
class Reflector;
class SceneObject;
}  // namespace engine

namespace Tolvan::UI {

class UI_Button;
class UI_Messages;

// The scene's tutorial bubble and button highlight, which the steps of the tutorial registry
// drive. It installs itself as the running scene's tutorial screen while it is enabled.
class UI_Tutorials : public NonPersistentSingleton<UI_Tutorials>, public ITutorialScreen {
  ENGINE_TYPE(UI_Tutorials, NonPersistentSingleton<UI_Tutorials>)

  static void Reflect(engine::Reflector& r);

  UI_Tutorials();
  ~UI_Tutorials() override;

  void ShowTutorialMessage(const std::string& ids, bool showNextButton) override;
  // The assistant's bubble.
  void ShowNuvikMessage(const std::string& ids, bool showNextButton);
  void HideTutorialMessage() override;
  bool IsMessageActive();
  bool WaitingForClickMsg();
  void HighlightButton(engine::SceneObject* button) override;
  void HighlightButton(UI_Button* button);
  void RevertHighlight() override;
  bool WaitingHighlightButtonClick() const;
  bool MustWaitToNextStep() override;

  UI_Messages* messages() { return _messages.Get(this); }

  // The tutorial bubble template, carrying a UI_Message_Tutorials.
  engine::Ref<engine::SceneObject> _tutorialsTemplate;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  CompGetter<UI_Messages> _messages;
  engine::Ref<UI_Button> _currentHiglightedButton;
};

}  // namespace Tolvan::UI
