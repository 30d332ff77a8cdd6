/*
 * Links the level's events to the heads-up display: static events from the creature manager and
 * the playing substate come in here and are passed to the counter, timer, extra items and power-up
 * widgets. It also runs a queue of creature portraits, where creation appends one, the front one
 * is on show, and a spawn shrinks it away to make room for the next. _portraits and _shapes are
 * parallel lists, so an entry must be added to or removed from both together. The level methods
 * set the widgets up on loading, fade them in at the start and fade them out after a delay at the
 * end.
 */
#include "ui/UI_GameState.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ScaleInterpolator.h"
#include "genome/PortraitFactory.h"
#include "genome/ProceduralBase.h"
#include "level/BlorinInGame.h"
#include "level/BlorinsInGameManager.h"
#include "level/BlorinsLevel.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/LevelConfig.h"
#include "level/PlayingSubstate.h"
#include "ui/BlorinsCounter.h"
#include "ui/CameraRotateUI.h"
#include "ui/ExtraItemsUI.h"
#include "ui/PowerupsUI.h"
#include "ui/SceneSearch.h"
#include "ui/SeedsUI.h"
#include "ui/TimerUI.h"
#include "ui/framework/FadeUI.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(UI_GameState)

UI_GameState::UI_GameState() = default;
UI_GameState::~UI_GameState() = default;

void UI_GameState::Reflect(engine::Reflector& r) {
  r.Field("fadeUI", &UI_GameState::fadeUI);
  r.Field("fadeOutDelay", &UI_GameState::fadeOutDelay);
  r.Field("_newBlorinImage", &UI_GameState::_newBlorinImage);
  r.Field("_newBlorinTrans", &UI_GameState::_newBlorinTrans);
  r.Field("_newBlorinSprites", &UI_GameState::_newBlorinSprites);
}

void UI_GameState::Init() {
  LevelCommon* common = FindInActiveScene<LevelCommon>();
  // Stays null in a scene without a LevelCommon.
  gameState = common ? common->gameState() : nullptr;
  if (FadeUI* fader = fadeUI.get()) fader->Show(false);
  Subscribe();
}

void UI_GameState::OnEnable() {
  engine::Behaviour::OnEnable();
  Subscribe();
}

void UI_GameState::OnDisable() {
  Unsubscribe();
  engine::Behaviour::OnDisable();
}

void UI_GameState::OnDestroy() {
  Unsubscribe();
  // The interpolator belongs to the portrait and may outlive this object, so its finish event must
  // not keep a handler that points here.
  if (ScaleInterpolator* shrinking = _shrinking.get())
    shrinking->onInterpolationFinishedEvent.Remove(this, &UI_GameState::OnPortraitShrunk);
  engine::Behaviour::OnDestroy();
}

void UI_GameState::Subscribe() {
  // Removing first keeps each handler subscribed once however Init and enabling interleave.
  Unsubscribe();
  BlorinsInGameManager::onBlorinCreatedEvent.Add(this, &UI_GameState::OnBlorinCreated);
  PlayingSubstate::onBlorinSpawnedEvent.Add(this, &UI_GameState::OnBlorinSpawned);
  PlayingSubstate::onBlorinRescuedEvent.Add(this, &UI_GameState::OnBlorinRescued);
  PlayingSubstate::onBlorinDeadEvent.Add(this, &UI_GameState::OnBlorinDead);
  PlayingSubstate::onSpawnTimerEvent.Add(this, &UI_GameState::OnSpawnTimerUpdated);
  PlayingSubstate::onExtraTimeCatchedEvent.Add(this, &UI_GameState::OnPowerUpAddTime);
  PlayingSubstate::onExtraLifeCatchedEvent.Add(this, &UI_GameState::OnPowerUpExtraLife);
  PlayingSubstate::onAntivirusCatchedEvent.Add(this, &UI_GameState::OnPowerupAntivirusCatched);
  PlayingSubstate::onAntivirusConsumedEvent.Add(this, &UI_GameState::OnPowerupAntivirusConsumed);
}

// Mirrors Subscribe line for line. The events are static and outlast this object, so an Add
// without its Remove here would leave a handler on a destroyed display.
void UI_GameState::Unsubscribe() {
  BlorinsInGameManager::onBlorinCreatedEvent.Remove(this, &UI_GameState::OnBlorinCreated);
  PlayingSubstate::onBlorinSpawnedEvent.Remove(this, &UI_GameState::OnBlorinSpawned);
  PlayingSubstate::onBlorinRescuedEvent.Remove(this, &UI_GameState::OnBlorinRescued);
  PlayingSubstate::onBlorinDeadEvent.Remove(this, &UI_GameState::OnBlorinDead);
  PlayingSubstate::onSpawnTimerEvent.Remove(this, &UI_GameState::OnSpawnTimerUpdated);
  PlayingSubstate::onExtraTimeCatchedEvent.Remove(this, &UI_GameState::OnPowerUpAddTime);
  PlayingSubstate::onExtraLifeCatchedEvent.Remove(this, &UI_GameState::OnPowerUpExtraLife);
  PlayingSubstate::onAntivirusCatchedEvent.Remove(this, &UI_GameState::OnPowerupAntivirusCatched);
  PlayingSubstate::onAntivirusConsumedEvent.Remove(this, &UI_GameState::OnPowerupAntivirusConsumed);
}

void UI_GameState::OnLevelLoaded() {
  // Init builds the seed models, so it runs before ResetSeedCounter chooses between slots and
  // number below.
  if (SeedsUI* seeds = seedsUI()) seeds->Init();
  const LevelConfig* config = FindInActiveScene<LevelConfig>();
  // A scene without a LevelConfig counts as a normal level with a fixed total.
  const bool endless = config && config->_endlessBlorins;
  BlorinsCounter* counter = blorinsCounter();
  if (endless && counter) {
    if (engine::Text* outOf = counter->_outOfText.get()) outOf->sceneObject()->SetActive(false);
    if (!counter->_totalBlorinsTxt.empty() && counter->_totalBlorinsTxt.front())
      counter->_totalBlorinsTxt.front()->sceneObject()->SetActive(false);
  }
  // The seed counter replaces the seed slots in endless levels.
  if (SeedsUI* seeds = seedsUI()) seeds->ResetSeedCounter(endless, 0);
}

void UI_GameState::OnLevelStarted() {
  if (FadeUI* fader = fadeUI.get()) fader->FadeIn(0.0f);
  if (TimerUI* timer = timeUI()) timer->OnLevelStarted();
  if (SeedsUI* seeds = seedsUI()) seeds->OnLevelStarted();
}

void UI_GameState::OnLevelPreparedToEnd() {
  // An object that is inactive in the hierarchy starts no routine, so no delayed fade follows.
  if (sceneObject()->activeInHierarchy()) StartRoutine(CoFadeOutLater());
}

engine::Routine UI_GameState::CoFadeOutLater() {
  co_await engine::Wait::Seconds{fadeOutDelay};
  // The fader and the seeds are looked up after the wait, as either may have gone in the meantime.
  if (FadeUI* fader = fadeUI.get()) fader->FadeOut(0.0f);
  if (SeedsUI* seeds = seedsUI()) seeds->FadeOutAllSeeds();
}

void UI_GameState::AddBlorinPortrait(BlorinInGame* blorin) {
  PortraitFactory* factory = portraitFactory();
  const ProceduralBase* look = blorin ? blorin->GetComponentInChildren<ProceduralBase>(true) : nullptr;
  engine::Image* icon = _newBlorinImage.get();
  // Leaving here adds to neither list, so a creature without a look gets no portrait and the lists
  // stay in step.
  if (!factory || !look || !icon) return;
  engine::SceneObject* portrait = factory->CreateNewPortrait(look->_skin, nullptr);
  if (!portrait) return;
  portrait->transform()->SetParent(icon->transform(), false);
  if (auto* rect = portrait->GetComponent<engine::RectTransform>()) {
    // The portrait takes its size and scale from _newBlorinTrans and sits centred on the icon's
    // anchor.
    if (engine::RectTransform* size = _newBlorinTrans.get()) rect->SetSizeDelta(size->sizeDelta());
    rect->SetAnchoredPosition(glm::vec2(0.0f));
  }
  if (engine::RectTransform* size = _newBlorinTrans.get()) portrait->transform()->SetLocalScale(size->transform()->localScale());
  // Hidden until ShowPortrait is called for it at the front of the queue.
  portrait->SetActive(false);
  _portraits.emplace_back(portrait);
  _shapes.push_back(look->_skin.shape);
}

void UI_GameState::ShowPortrait() {
  if (_portraits.empty() || !_portraits.front()) return;
  engine::SceneObject* portrait = _portraits.front().get();
  portrait->SetActive(true);
  // Starts from nothing and grows to the template's scale; without an interpolator it jumps
  // straight there.
  portrait->transform()->SetLocalScale(glm::vec3(0.0f));
  const glm::vec3 scale = _newBlorinTrans ? _newBlorinTrans->transform()->localScale() : glm::vec3(1.0f);
  if (auto* grow = portrait->GetComponentInChildren<ScaleInterpolator>(true))
    grow->InterpolateTo(scale);
  else
    portrait->transform()->SetLocalScale(scale);
  // The cast turns a negative shape into a huge index, so the size check rejects it as well and
  // the icon keeps its previous sprite.
  const auto shape = static_cast<size_t>(_shapes.front());
  if (engine::Image* icon = _newBlorinImage.get(); icon && shape < _newBlorinSprites.size()) {
    icon->sprite = _newBlorinSprites[shape];
    icon->SetAllDirty();
  }
}

// Only starts the shrinking: the front entry stays in the queue until OnPortraitShrunk removes it.
// Without an interpolator that step runs at once.
void UI_GameState::NextPortrait() {
  if (_portraits.empty()) return;
  engine::SceneObject* portrait = _portraits.front().get();
  auto* shrink = portrait ? portrait->GetComponentInChildren<ScaleInterpolator>(true) : nullptr;
  if (!shrink) {
    OnPortraitShrunk();
    return;
  }
  // The handler is taken off the earlier interpolator first, so it sits on one at a time, and once
  // even if both are the same.
  if (ScaleInterpolator* previous = _shrinking.get())
    previous->onInterpolationFinishedEvent.Remove(this, &UI_GameState::OnPortraitShrunk);
  _shrinking = shrink;
  // Added before the interpolation starts, so that a finish raised straight away would still be
  // heard.
  shrink->onInterpolationFinishedEvent.Add(this, &UI_GameState::OnPortraitShrunk);
  shrink->InterpolateTo(glm::vec3(0.0f));
}

void UI_GameState::OnPortraitShrunk() {
  // Detached before PopPortrait destroys the portrait that carries the interpolator.
  if (ScaleInterpolator* shrinking = _shrinking.get())
    shrinking->onInterpolationFinishedEvent.Remove(this, &UI_GameState::OnPortraitShrunk);
  _shrinking = nullptr;
  // The old entry must go first, because ShowPortrait works on whatever is at the front. With A, B
  // and C queued, A is destroyed and B grows in.
  PopPortrait();
  if (!_portraits.empty()) ShowPortrait();
}

void UI_GameState::PopPortrait() {
  if (_portraits.empty()) return;
  if (engine::SceneObject* portrait = _portraits.front().get()) engine::Object::Destroy(portrait);
  // The entry is dropped even if its object has already gone, and its shape goes with it.
  _portraits.erase(_portraits.begin());
  _shapes.erase(_shapes.begin());
}

void UI_GameState::ClearPortraits() {
  // Destroys hidden portraits as well as the one on show, skipping references that are already
  // empty.
  for (auto& portrait : _portraits)
    if (portrait) engine::Object::Destroy(portrait.get());
  _portraits.clear();
  _shapes.clear();
}

void UI_GameState::OnBlorinCreated(BlorinInGame* blorin) {
  AddBlorinPortrait(blorin);
  // A portrait that enters an empty queue is shown at once; later ones wait for OnPortraitShrunk.
  if (_portraits.size() == 1) ShowPortrait();
  if (BlorinsCounter* counter = blorinsCounter()) counter->OnBlorinCreated(blorin);
}

void UI_GameState::OnBlorinSpawned(BlorinInGame*) {
  if (!_portraits.empty()) NextPortrait();
}

void UI_GameState::OnBlorinRescued(int numRescued, BlorinInGame* blorin) {
  if (BlorinsCounter* counter = blorinsCounter()) counter->OnBlorinRescued(numRescued, blorin);
}

// Updates the counter only. TimerUI listens to the same event itself and takes the time penalty
// there.
void UI_GameState::OnBlorinDead(BlorinInGame* blorin) {
  if (BlorinsCounter* counter = blorinsCounter()) counter->OnBlorinDead(blorin);
}

void UI_GameState::OnSpawnTimerUpdated(float progress) {
  engine::Image* icon = _newBlorinImage.get();
  if (!icon) return;
  const float fill = icon->fillAmount();
  // A rising value is eased and a falling one is applied at once, so the icon empties immediately
  // when the spawn timer starts over. With fill 0.2, progress 0.6 and a blend of 0.25 the new fill
  // is 0.3. The cap at 1 stops a long frame from overshooting the target.
  if (progress > fill)
    icon->SetFillAmount(glm::mix(fill, progress, std::min(engine::Time::deltaTime() * UI_FILL_SPEED, 1.0f)));
  else
    icon->SetFillAmount(progress);
  icon->SetVerticesDirty();
}

void UI_GameState::OnPowerUpAddTime(Character* catcher, float seconds) {
  // TimerUI has no subscription of its own for caught time and relies on this call.
  if (TimerUI* timer = timeUI()) timer->OnPowerUpAddTime(catcher, seconds);
  if (ExtraItemsUI* items = extraItemsUI()) items->OnPowerUpAddTime(catcher, seconds);
}

void UI_GameState::OnPowerUpExtraLife(Character* catcher, Character* resurrected) {
  if (ExtraItemsUI* items = extraItemsUI()) items->OnPowerUpExtraLife(catcher, resurrected);
}

void UI_GameState::OnPowerupAntivirusCatched() {
  if (PowerupsUI* powerups = powerupsUI()) powerups->SetScaled(true);
}

void UI_GameState::OnPowerupAntivirusConsumed(float stunSeconds) {
  if (PowerupsUI* powerups = powerupsUI()) powerups->SetActivated(stunSeconds);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
