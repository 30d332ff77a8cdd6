#include "ui/TimerUI.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "level/GameState.h"
#include "level/LevelConfig.h"
#include "level/PlayingSubstate.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TimerUI)

namespace {
template <class T>
T* FindInActiveScene() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  if (!scene) return nullptr;
  auto found = scene->FindComponents<T>(true);
  return found.empty() ? nullptr : found.front();
}
}  // namespace

void TimerUI::Awake() {
  engine::Behaviour::Awake();
  _levelTimer = FindLevelTimer();
}

void TimerUI::OnEnable() {
  engine::Behaviour::OnEnable();
  PlayingSubstate::onBlorinDeadEvent.Remove(this, &TimerUI::OnBlorinDead);
  PlayingSubstate::onBlorinDeadEvent.Add(this, &TimerUI::OnBlorinDead);
}

void TimerUI::OnDisable() {
  PlayingSubstate::onBlorinDeadEvent.Remove(this, &TimerUI::OnBlorinDead);
  engine::Behaviour::OnDisable();
}

void TimerUI::OnDestroy() {
  PlayingSubstate::onBlorinDeadEvent.Remove(this, &TimerUI::OnBlorinDead);
  engine::Behaviour::OnDestroy();
}

void TimerUI::OnBlorinDead(BlorinInGame*) {
  const LevelConfig* config = FindInActiveScene<LevelConfig>();
  const float penalty = config ? config->penaltyOnDeath : 0.0f;
  if (penalty <= 0.0f) return;
  // The heads-up display may wake before the level's game state is in the scene.
  if (!_levelTimer) _levelTimer = FindLevelTimer();
  if (_levelTimer) _levelTimer->time -= penalty;
}

Timer* TimerUI::FindLevelTimer() {
  GameState* state = FindInActiveScene<GameState>();
  return state ? state->levelTimer() : nullptr;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
