/*
 * Turns scroll position into the look of each card. Awake collects the cards and measures the
 * pitch from one to the next; LateUpdate then compares each card's x with the screen's middle and
 * sets its scale, fade and input from that.
 */
#include "ui/menus/SP_UI_ScrollWorldSelect.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/ui/Canvas.h"
#include "ui/menus/SP_UI_ScreenWorldSelectItem.h"

namespace Tolvan::Blorins::BlorinsWorld::UI {

void SP_UI_ScrollWorldSelect::Reflect(engine::Reflector& r) {
  Tolvan::UI::UI_ScrollViewBase::Reflect(r);
  r.Field("inactiveScale", &SP_UI_ScrollWorldSelect::inactiveScale);
  r.Field("activeScale", &SP_UI_ScrollWorldSelect::activeScale);
}

void SP_UI_ScrollWorldSelect::Awake() {
  Tolvan::UI::UI_ScrollViewBase::Awake();
  worldSelectImages.clear();
  for (SP_UI_ScreenWorldSelectItem* card : GetComponentsInChildren<SP_UI_ScreenWorldSelectItem>(false))
    worldSelectImages.emplace_back(card);
  if (const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>(true)) scaleFactor = canvas->scaleFactor;
  // Without cards distance stays 0, which makes LateUpdate stop before Proximity could divide by
  // it.
  if (worldSelectImages.empty()) return;
  const auto* first = worldSelectImages.front()->GetComponent<engine::RectTransform>();
  distance = first ? first->rect().width : 0.0f;
  if (layoutGroup) distance += layoutGroup->spacing;
}

// On a screen 1920 wide with d = 200, x = 860 gives (860 - 760) / 200 = 0.5 and x = 1260 gives
// -0.5, hence the clamps in the caller.
float SP_UI_ScrollWorldSelect::Proximity(float x, float d) {
  const float c = float(engine::Screen::width() / 2);
  if (x < c) return (x - (c - d)) / d;
  if (x > c) return (c + d - x) / d;
  return 1.0f;
}

void SP_UI_ScrollWorldSelect::LateUpdate() {
  Tolvan::UI::UI_ScrollViewBase::LateUpdate();
  if (distance <= 0.0f) return;
  // The pitch is in canvas units, so scaleFactor brings it to the pixels that Proximity works in.
  const float near = distance * 0.5f * scaleFactor;
  const float close = distance * 0.25f * scaleFactor;
  for (const auto& ref : worldSelectImages) {
    SP_UI_ScreenWorldSelectItem* card = ref.get();
    if (!card) continue;
    const float x = card->transform()->position().x;
    const float nearness = std::clamp(Proximity(x, near), 0.0f, 1.0f);
    const float s = inactiveScale + (activeScale - inactiveScale) * nearness;
    card->transform()->SetLocalScale({s, s, 1.0f});
    if (card->toFade) card->toFade->alpha = nearness;
    // The tighter range leaves a card active only within an eighth of the pitch. At a pitch of 400
    // pixels, a card 40 off has nearness 0.8, scale 1.24 and is active (0.6); at 50 off it gets
    // exactly 0.5 and isn't. Midway through a turn no card takes clicks.
    const bool active = std::clamp(Proximity(x, close), 0.0f, 1.0f) > 0.5f;
    card->SetButtonInteractable(active);
    if (active)
      card->SetArrowsActive();
    else if (card->arrows)
      card->arrows->SetArrowsActive(false, false);
    if (card->animator) card->animator->SetBool(SP_UI_ScreenWorldSelectItem::ANIM_BOOL_ACTIVE, active);
  }
}

ENGINE_REGISTER(SP_UI_ScrollWorldSelect)

}  // namespace Tolvan::Blorins::BlorinsWorld::UI
