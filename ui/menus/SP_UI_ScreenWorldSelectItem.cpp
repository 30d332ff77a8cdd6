/*
 * Fills a world card and handles its input. Awake wires the arrows and the button and writes the
 * progress text, while OnEnable works out afresh whether the world is open and sets the card's
 * look to match. The arrows only ask the parent carousel to step; the carousel in turn calls back
 * from its LateUpdate to set the arrows and the button's interactable flag.
 */
#include "ui/menus/SP_UI_ScreenWorldSelectItem.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "level/GameSession.h"
#include "progress/GameProgressionSinglePlayer.h"
#include "ui/framework/UI_MenusBase.h"
#include "ui/menus/SP_UI_ScrollWorldSelect.h"

namespace Tolvan::Blorins::BlorinsWorld::UI {

void SP_UI_ScreenWorldSelectItem::Reflect(engine::Reflector& r) {
  r.Field("stickerImage", &SP_UI_ScreenWorldSelectItem::stickerImage);
  r.Field("arrows", &SP_UI_ScreenWorldSelectItem::arrows);
  r.Field("animator", &SP_UI_ScreenWorldSelectItem::animator);
  r.Field("toFade", &SP_UI_ScreenWorldSelectItem::toFade);
  r.Field("stats", &SP_UI_ScreenWorldSelectItem::stats);
  r.Field("lockedWorldColor", &SP_UI_ScreenWorldSelectItem::lockedWorldColor);
  r.Field("seedsToUnlockText", &SP_UI_ScreenWorldSelectItem::seedsToUnlockText);
  r.Field("destinationScreen", &SP_UI_ScreenWorldSelectItem::destinationScreen);
  r.Field("world", &SP_UI_ScreenWorldSelectItem::world);
}

void SP_UI_ScreenWorldSelectItem::Awake() {
  engine::Behaviour::Awake();
  if (arrows) {
    // The carousel is looked up at the press, not here, and a card without one above it ignores
    // its arrows.
    arrows->SetLeftArrowAction([this] {
      if (SP_UI_ScrollWorldSelect* carousel = _scrollWorldSelect.GetInParent(this)) carousel->AddToSnapIndex(-1);
    });
    arrows->SetRightArrowAction([this] {
      if (SP_UI_ScrollWorldSelect* carousel = _scrollWorldSelect.GetInParent(this)) carousel->AddToSnapIndex(1);
    });
  }
  if (engine::Button* button = _button.Get(this)) button->onClick.Add(this, &SP_UI_ScreenWorldSelectItem::OnButtonPressed);
  SetArrowsActive();
  SetText();
}

void SP_UI_ScreenWorldSelectItem::SetArrowsActive() {
  if (!arrows) return;
  engine::Transform* parent = transform()->parent();
  if (!parent) {
    arrows->SetArrowsActive(false, false);
    return;
  }
  int activeIndex = -1, activeCount = 0;
  // Inactive siblings are left out of the count, so a hidden card at the end doesn't keep the
  // right arrow on. With siblings on, off, on, the first card gets index 0 of 2 and shows the
  // arrow; the third gets index 1 of 2 and hides it.
  for (int i = 0; i < parent->childCount(); ++i) {
    engine::SceneObject* child = parent->GetChild(i)->sceneObject();
    if (child == sceneObject()) activeIndex = activeCount;
    if (child->activeSelf()) ++activeCount;
  }
  const bool left = transform()->GetSiblingIndex() != 0;
  const bool right = activeIndex + 1 != activeCount;
  arrows->SetArrowsActive(left, right);
}

void SP_UI_ScreenWorldSelectItem::SetText() {
  if (!stats) return;
  const World* base = world ? world->worldBase.get() : nullptr;
  if (!base) {
    stats->SetText("");
    return;
  }
  const int levels = int(base->levels.size());
  // The scan runs down from the last level and stops at the first completed one, so gaps below it
  // count as done: with 10 levels and only index 3 completed, the text is "4 / 10".
  int completed = 0;
  if (GameProgressionBlorinsWorld* progression = GameProgressionBlorinsWorld::Get())
    for (int i = levels - 1; i >= 0; --i)
      if (progression->LevelWasCompleted(*base, i)) {
        completed = i + 1;
        break;
      }
  stats->SetText(std::to_string(completed) + " / " + std::to_string(levels));
}

void SP_UI_ScreenWorldSelectItem::OnEnable() {
  engine::Behaviour::OnEnable();
  const World* base = world ? world->worldBase.get() : nullptr;
  GameProgressionSinglePlayer* progression = GameProgressionSinglePlayer::Get();
  // A card without its world is a scene-data fault: it shows as locked.
  const bool open = base && progression && progression->IsWorldUnlockable(*base);
  if (toFade) {
    engine::Transform* fade = toFade->transform();
    // Child order under toFade matters: child 0 is shown for an open world, child 1 for a locked
    // one.
    if (fade->childCount() > 0) fade->GetChild(0)->sceneObject()->SetActive(open);
    if (fade->childCount() > 1) fade->GetChild(1)->sceneObject()->SetActive(!open);
  }
  if (stickerImage) stickerImage->color = open ? glm::vec4(1.0f) : lockedWorldColor;
  // The lock uses the enabled state because the carousel keeps rewriting interactable by position,
  // which would otherwise overwrite it.
  if (engine::Button* button = _button.Get(this)) button->SetEnabled(open);
  if (seedsToUnlockText) seedsToUnlockText->SetText(base ? std::to_string(base->seedsToUnlock) : std::string());
}

void SP_UI_ScreenWorldSelectItem::SetButtonInteractable(bool interactable) {
  if (engine::Button* button = _button.Get(this)) button->interactable = interactable;
}

void SP_UI_ScreenWorldSelectItem::OnButtonPressed() {
  // A destination screen takes precedence; the world goes straight to the session only when none
  // is set.
  if (destinationScreen) {
    Tolvan::UI::UI_MenusBase::Get()->SwitchToScreen(destinationScreen.get());
    return;
  }
  if (world) GameSession::Get()->BlorinsSelected(world.get(), 0);
}

ENGINE_REGISTER(SP_UI_ScreenWorldSelectItem)

}  // namespace Tolvan::Blorins::BlorinsWorld::UI
