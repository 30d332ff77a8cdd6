/*
 * Picks what the menu scene opens on from what the game session remembers. ClaimInstance first
 * switches the intro or world select group on, then Start resumes time and SwitchToInitialScreen
 * chooses the screen and turns the carousel. Both read the session's returnToWorldSelect flag,
 * which is cleared only in the second step.
 */
#include "ui/menus/UI_MenuScene.h"

#include "engine/data/Reflector.h"
#include "framework/core/TimeScaler.h"
#include "level/GameSession.h"
#include "progress/GameProgressionBlorinsWorld.h"
#include "ui/menus/SP_UI_ScreenWorldSelect.h"
#include "ui/menus/SP_UI_ScrollWorldSelect.h"

namespace Tolvan::Blorins::BlorinsWorld::UI {

namespace {
WorldServer* SessionWorld() {
  GameSession* session = GameSession::Get();
  return session ? session->world.get() : nullptr;
}
}  // namespace

void UI_MenuScene::Reflect(engine::Reflector& r) {
  Tolvan::UI::UI_MenusBase::Reflect(r);
  r.Field("groupIntro", &UI_MenuScene::groupIntro);
  r.Field("groupSelectWorld", &UI_MenuScene::groupSelectWorld);
}

// The groups are switched before the base class claims the instance, so it already finds the right
// one active.
void UI_MenuScene::ClaimInstance() {
  GameSession* session = GameSession::Get();
  const bool worldSelect = SessionWorld() != nullptr || (session && session->returnToWorldSelect);
  if (groupIntro) groupIntro->sceneObject()->SetActive(!worldSelect);
  if (groupSelectWorld) groupSelectWorld->sceneObject()->SetActive(worldSelect);
  Tolvan::UI::UI_MenusBase::ClaimInstance();
}

void UI_MenuScene::Start() {
  Tolvan::UI::UI_MenusBase::Start();
  ResetTimeScale();
  SwitchToInitialScreen();
}

void UI_MenuScene::ResetTimeScale() { TimeScaler::Get()->Resume(); }

void UI_MenuScene::SwitchToInitialScreen() {
  GameSession* session = GameSession::Get();
  // Copied before the reset: the flag serves one return, and the next menu start must not see it.
  const bool fromHub = session && session->returnToWorldSelect;
  if (session) session->returnToWorldSelect = false;
  WorldServer* world = SessionWorld();
  if (!world) {
    if (groupIntro && !fromHub) groupIntro->sceneObject()->SetActive(true);
    return;
  }
  GameProgressionBlorinsWorld* progression = GameProgressionBlorinsWorld::Get();
  if (!progression || !groupSelectWorld) return;
  const auto& worlds = progression->_allWorlds;
  // One index serves three lists, so _allWorlds, the group's screens and the carousel's cards must
  // keep the same order. A world that isn't found, or has no screen, leaves the current screen as
  // it is.
  int index = -1;
  for (size_t i = 0; i < worlds.size(); ++i)
    if (worlds[i].get() == world) {
      index = int(i);
      break;
    }
  if (index < 0 || index >= int(groupSelectWorld->screens.size())) return;
  Tolvan::UI::SP_UI_ScreenWorldSelect* worldSelect = groupSelectWorld->screenWorldSelect.get();
  SP_UI_ScrollWorldSelect* carousel = worldSelect ? worldSelect->scrollWorldSelect.get() : nullptr;
  if (carousel) carousel->SetPositionToSnapIndex(index);
  // Back from the hub the world select stays, turned to the world last chosen.
  if (fromHub) return;
  Tolvan::UI::UI_ScreenBase* destination = groupSelectWorld->screens[size_t(index)].get();
  const World* base = world->worldBase.get();
  if (session->IslastLevel() && base && progression->LevelWasCompleted(*base, session->levelIdx)) {
    // SnapTo only stores the request for the screen to carry out later. With 5 cards, finishing
    // world 2 shows card 2 and then turns to 3; finishing world 4 asks for no turn, as 5 < 5
    // fails.
    if (carousel && index + 1 < int(carousel->GetWorldSelectImages().size())) worldSelect->SnapTo(index + 1);
    destination = worldSelect;
  }
  InstantSwitchToScreen(destination);
}

ENGINE_REGISTER(UI_MenuScene)

}  // namespace Tolvan::Blorins::BlorinsWorld::UI
