#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/TutorialManager.h"

namespace engine {
class Animator;
class RectTransform;
class Reflector;
class SceneObject;
}  // namespace engine

namespace Tolvan {
class FadeUI;
}

namespace Tolvan::UI {
class UI_Button;
}

namespace Tolvan::Blorins::BlorinsWorld {
class Trap;
}

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

class SP_UI_InGame_Tutorials_Screen;

// At the intro countdown's start, one card per kind of trap control in the level whose in-level
// tutorial was never completed, one after the other with the game paused; each is marked
// completed when the player closes it.
class SP_UI_GameTutorials : public engine::Behaviour {
  ENGINE_TYPE(SP_UI_GameTutorials, engine::Behaviour)

  using InGameTutorialID = TutorialManager::InGameTutorialID;

  static constexpr const char* ANIM_BOOL_ENABLED = "Enabled";

  static void Reflect(engine::Reflector& r);

  SP_UI_GameTutorials();
  ~SP_UI_GameTutorials() override;

  void OnLevelLoaded();
  void EnableCanvas(bool enable);
  void CheckForTutorials();
  InGameTutorialID GetTutorialType(Trap* trap);
  void LoadTutorials(const std::vector<InGameTutorialID>& tutorials);
  void LoadTutorial(InGameTutorialID tutorialID);
  engine::SceneObject* GetTutorialTemplate(InGameTutorialID tutorialID) const;
  void StartTutorial();
  void EndTutorial();
  void TogglePause(bool paused);
  void OnCountDownStart();
  // A card is up with its content open, and its exit button closes it.
  bool IsWaitingForExit() const;

  std::vector<InGameTutorialID> tutorialsToTeach;
  std::int32_t tutorialCounter = 0;
  bool showTutorials = true;
  engine::Ref<FadeUI> backgroundFade;
  engine::Ref<engine::Animator> panelAnimator;
  engine::Ref<engine::RectTransform> tutorialsParent;
  engine::Ref<engine::SceneObject> blockTutoTemplate;
  engine::Ref<engine::SceneObject> teleportTutoTemplate;
  engine::Ref<engine::SceneObject> fanTutoTemplate;
  engine::Ref<engine::SceneObject> springTutoTemplate;
  engine::Ref<engine::SceneObject> elevatorTutoTemplate;
  engine::Ref<engine::SceneObject> arrowTutoTemplate;
  engine::Ref<engine::SceneObject> rotateTutoTemplate;
  engine::Ref<engine::SceneObject> gyroTutoTemplate;
  engine::Ref<engine::SceneObject> accelTutoTemplate;
  engine::Ref<SP_UI_InGame_Tutorials_Screen> activeTutorial;
  float startDelay = 1.5f;
  float endDelay = 0.5f;
  bool blockIntroduced = false;
  bool teleportIntroduced = false;
  bool fanIntroduced = false;
  bool springIntroduced = false;
  bool elevatorIntroduced = false;
  bool arrowIntroduced = false;
  bool rotateIntroduced = false;
  bool gyroIntroduced = false;
  bool accelIntroduced = false;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The identifier the first time its flag is met; Block afterwards and for other kinds.
  static InGameTutorialID Introduce(bool& introduced, InGameTutorialID tutorialID);
  void OnExitClicked(Tolvan::UI::UI_Button* button);
  engine::Routine CoOpenContent();
  engine::Routine CoNextTutorial();

  bool _exitAnswers = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
