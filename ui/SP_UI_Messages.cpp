/*
 * Picks a hint when the level loads and takes it down when the countdown begins. OnLevelLoaded
 * runs HandleShowMessage, which inspects the scene and session and passes a text id to ShowHint.
 * That shows the text and subscribes to the static countdown event, whose handler unsubscribes
 * again and hides the message.
 */
#include "ui/SP_UI_Messages.h"

#include "cameras/CameraTravelingSubstate.h"
#include "engine/data/Reflector.h"
#include "level/BlorinsLevel.h"
#include "level/GameSession.h"
#include "level/LevelConfig.h"
#include "progress/GameProgressionBlorinsWorld.h"
#include "progress/WorldServer.h"
#include "ui/SP_RotatingLevel.h"
#include "ui/SceneSearch.h"
#include "ui/UI_Messages.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_Messages)

SP_UI_Messages::SP_UI_Messages() = default;
SP_UI_Messages::~SP_UI_Messages() = default;

void SP_UI_Messages::Reflect(engine::Reflector& r) {
  r.Field("messagesPanel", &SP_UI_Messages::messagesPanel);
  r.Field("gameTutorialIDS", &SP_UI_Messages::gameTutorialIDS);
  r.Field("timeAttackIDS", &SP_UI_Messages::timeAttackIDS);
  r.Field("rotatingLevelIDS", &SP_UI_Messages::rotatingLevelIDS);
}

void SP_UI_Messages::OnLevelLoaded() { HandleShowMessage(); }

void SP_UI_Messages::ShowHint(const std::string& ids) {
  if (Tolvan::UI::UI_Messages* panel = messagesPanel.get())
    panel->ShowIDSMessage(ids, Tolvan::UI::MessageOrientation::InnerRight, nullptr);
  CameraTravelingSubstate::onCountdownStartEvent.Add(this, &SP_UI_Messages::OnCountdownStart);
}

// The rotating check does not return, so a later match can call ShowHint again with another text.
// The endless check does return, so an endless first level gets timeAttackIDS and not the
// tutorial.
void SP_UI_Messages::HandleShowMessage() {
  BlorinsLevel* level = FindInActiveScene<BlorinsLevel>();
  if (level && level->GetComponent<SP_RotatingLevel>()) ShowHint(rotatingLevelIDS);
  const LevelConfig* config = level ? level->levelConfig() : nullptr;
  if (config && config->_endlessBlorins) {
    ShowHint(timeAttackIDS);
    return;
  }
  const GameSession* session = NonPersistentSingleton<GameSession>::Get();
  const WorldServer* server = session ? session->world.get() : nullptr;
  const World* world = server ? server->worldBase.get() : nullptr;
  const GameProgressionBlorinsWorld* progression = GameProgressionBlorinsWorld::Get();
  // levelIdx counts from 0, so this means the first level; a missing link in the lookups above
  // just means no tutorial hint.
  if (session && session->levelIdx == 0 && world && progression && !progression->LevelWasPlayed(*world, 0))
    ShowHint(gameTutorialIDS);
}

void SP_UI_Messages::OnCountdownStart() {
  CameraTravelingSubstate::onCountdownStartEvent.Remove(this, &SP_UI_Messages::OnCountdownStart);
  if (Tolvan::UI::UI_Messages* panel = messagesPanel.get()) panel->HideActiveMessage();
}

void SP_UI_Messages::OnDisable() {
  // The event is static and can outlive this object, so a subscription left behind would call into
  // a component that is disabled or gone.
  CameraTravelingSubstate::onCountdownStartEvent.RemoveAll(this);
  engine::Behaviour::OnDisable();
}

void SP_UI_Messages::OnDestroy() {
  CameraTravelingSubstate::onCountdownStartEvent.RemoveAll(this);
  engine::Behaviour::OnDestroy();
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
