#pragma once
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "progress/WorldServer.h"
#include "ui/framework/UI_ScreenBase.h"
#include "ui/menus/SP_UI_LevelSelectButton.h"

namespace Tolvan::Blorins::BlorinsWorld::UI {

// A world's level select: levels played before with their seeds and perfect badge, the next level
// to play bouncing, the rest locked; the special worlds' buttons and the leaderboard entry.
class SP_UI_ScreenLevelSelect : public Tolvan::UI::UI_ScreenBase {
  ENGINE_TYPE(SP_UI_ScreenLevelSelect, Tolvan::UI::UI_ScreenBase)

 public:
  static void Reflect(engine::Reflector& r);

  void OpenGameCenter();
  const std::vector<engine::Ref<SP_UI_LevelSelectButton>>& buttons() const { return levelButtons; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void RefreshButtons();
  static void AddSpecialListener(SP_UI_LevelSelectButton* button, WorldServer* world);

  engine::Ref<WorldServer> worldServer;
  engine::Ref<WorldServer> world360;
  engine::Ref<WorldServer> timeAttackWorld;
  engine::Ref<engine::Transform> levelButtonsParent;
  std::vector<engine::Ref<SP_UI_LevelSelectButton>> levelButtons;
  engine::Ref<SP_UI_LevelSelectButton> world360Button;
  engine::Ref<SP_UI_LevelSelectButton> timeAttackButton;
  // The leaderboard entry: its clicks open the leaderboard.
  engine::Ref<engine::Button> gameCenterButton;
  glm::vec4 lockedColor{1.0f};
  glm::vec4 currentColor{1.0f};
  glm::vec4 completedColor{1.0f};
};

}  // namespace Tolvan::Blorins::BlorinsWorld::UI
