#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/core/CompGetter.h"
#include "genome/BlorinEnums.h"

class PowerupsUI;

namespace engine {
class Image;
class Object;
class RectTransform;
class Reflector;
class SceneObject;
}  // namespace engine

namespace Tolvan {
class FadeUI;
class ScaleInterpolator;
}

namespace Tolvan::Blorins {
class PortraitFactory;
}

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;
class BlorinsCounter;
class CameraRotateUI;
class Character;
class ExtraItemsUI;
class GameState;
class SeedsUI;
class TimerUI;

// The controller of the in-level heads-up display: it hands out the display's parts, fades the
// display in and out with the level, and turns the play events into display changes.
class UI_GameState : public engine::Behaviour {
  ENGINE_TYPE(UI_GameState, engine::Behaviour)

  static constexpr float UI_FILL_SPEED = 3.0f;

  static void Reflect(engine::Reflector& r);

  UI_GameState();
  ~UI_GameState() override;

  // Called by the UI root when it is created, before the roster's creatures are reported.
  void Init();
  void OnLevelLoaded();
  void OnLevelStarted();
  void OnLevelPreparedToEnd();

  void AddBlorinPortrait(BlorinInGame* blorin);
  void ShowPortrait();
  void NextPortrait();
  void PopPortrait();
  void ClearPortraits();

  void OnBlorinCreated(BlorinInGame* blorin);
  void OnBlorinSpawned(BlorinInGame* blorin);
  void OnBlorinRescued(int numRescued, BlorinInGame* blorin);
  void OnBlorinDead(BlorinInGame* blorin);
  void OnSpawnTimerUpdated(float progress);
  void OnPowerUpAddTime(Character* catcher, float seconds);
  void OnPowerUpExtraLife(Character* catcher, Character* resurrected);
  void OnPowerupAntivirusCatched();
  void OnPowerupAntivirusConsumed(float stunSeconds);

  // Among the display's children, inactive ones included, looked up once.
  BlorinsCounter* blorinsCounter() { return _blorinsCounter.Get(this); }
  PortraitFactory* portraitFactory() { return _portraitFactory.Get(this); }
  TimerUI* timeUI() { return _timeUI.Get(this); }
  SeedsUI* seedsUI() { return _seedsUI.Get(this); }
  PowerupsUI* powerupsUI() { return _powerupsUI.Get(this); }
  ExtraItemsUI* extraItemsUI() { return _extraItemsUI.Get(this); }
  CameraRotateUI* cameraRotateUI() { return _cameraRotateUI.Get(this); }

  engine::Ref<FadeUI> fadeUI;
  float fadeOutDelay = 1.25f;
  engine::Ref<engine::Image> _newBlorinImage;
  engine::Ref<engine::RectTransform> _newBlorinTrans;
  // Indexed by shape: Square, Triangle, Sphere.
  std::vector<engine::Ref<engine::Object>> _newBlorinSprites;
  engine::Ref<GameState> gameState;
  std::vector<engine::Ref<engine::SceneObject>> _portraits;
  std::vector<BlorinShape> _shapes;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void OnPortraitShrunk();
  engine::Routine CoFadeOutLater();

  CompGetter<BlorinsCounter> _blorinsCounter;
  CompGetter<PortraitFactory> _portraitFactory;
  CompGetter<TimerUI> _timeUI;
  CompGetter<SeedsUI> _seedsUI;
  CompGetter<PowerupsUI> _powerupsUI;
  CompGetter<ExtraItemsUI> _extraItemsUI;
  CompGetter<CameraRotateUI> _cameraRotateUI;
  // The interpolator of the portrait shrinking away, whose finished event we listen to.
  engine::Ref<ScaleInterpolator> _shrinking;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
