/*
 * Shows one level's number, seeds and badge, and hands the chosen world and level to the game
 * session on a click. The level-select screen drives it: it adds the click action once on waking
 * and sets the seeds, badge and bounce at each refresh.
 */
#include "ui/menus/SP_UI_LevelSelectButton.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "level/GameSession.h"

namespace Tolvan::Blorins::BlorinsWorld::UI {

void SP_UI_LevelSelectButton::Reflect(engine::Reflector& r) {
  Tolvan::UI::UI_Button::Reflect(r);
  r.Field("levelIndex", &SP_UI_LevelSelectButton::levelIndex);
  r.Field("seedsParent", &SP_UI_LevelSelectButton::seedsParent);
  r.Field("perfectImage", &SP_UI_LevelSelectButton::perfectImage);
}

void SP_UI_LevelSelectButton::Awake() {
  Tolvan::UI::UI_Button::Awake();
  // Levels count from 0 in code and from 1 on screen: index 0 shows "1".
  SetContentText(std::to_string(levelIndex + 1));
}

void SP_UI_LevelSelectButton::AddButtonListener(WorldServer* world) {
  engine::Ref<WorldServer> chosen(world);
  const std::int32_t index = levelIndex;
  // The action keeps its own reference to the world and a copy of the index, so it needs nothing
  // from the button when it runs.
  SetButtonAction([chosen, index] { OnLevelSelected(chosen.get(), index); });
}

void SP_UI_LevelSelectButton::OnLevelSelected(WorldServer* world, std::int32_t index) {
  GameSession::Get()->BlorinsSelected(world, index);
}

void SP_UI_LevelSelectButton::OnPointerDown() {
  Tolvan::UI::UI_Button::OnPointerDown();
  SetPressedAnimation(true);
}

void SP_UI_LevelSelectButton::OnPointerUp() {
  Tolvan::UI::UI_Button::OnPointerUp();
  SetPressedAnimation(false);
}

void SP_UI_LevelSelectButton::SetPressedAnimation(bool pressed) {
  engine::Animator* animator = _buttonAnimator.Get(this);
  engine::Button* engineButton = button();
  if (animator && engineButton && engineButton->interactable) animator->SetBool(ANIM_BOOL_PRESSED, pressed);
}

void SP_UI_LevelSelectButton::SetSeedsActive(int count) {
  if (!seedsParent) return;
  // With three children and a count of 2, children 0 and 1 show and child 2 hides; a count of 0
  // hides them all.
  for (int k = 0; k < seedsParent->childCount(); ++k) seedsParent->GetChild(k)->sceneObject()->SetActive(k < count);
}

void SP_UI_LevelSelectButton::SetPerfectActive(bool active) {
  if (perfectImage) perfectImage->SetActive(active);
}

void SP_UI_LevelSelectButton::SetAnimationActive(bool active) {
  if (engine::Animator* animator = _buttonAnimator.Get(this)) animator->SetBool(ANIM_BOOL_BOUNCE, active);
}

ENGINE_REGISTER(SP_UI_LevelSelectButton)

}  // namespace Tolvan::Blorins::BlorinsWorld::UI
