#pragma once
#include "engine/core/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/Asset.h"
#include "framework/core/NonPersistentSingleton.h"
#include "ui/framework/FadeUI.h"
#include "ui/framework/UI_GroupBase.h"
#include "ui/framework/UI_ScreenBase.h"

namespace engine {
class Reflector;
}  // namespace engine

namespace Tolvan::UI {

// The menu controller of a scene: one group and one screen in it are active. A switch turns
// input off, fades the old screen out, leaves only the new screen (with its group and
// backgrounds) active, fades it in and turns input on again.
class UI_MenusBase : public NonPersistentSingleton<UI_MenusBase> {
  ENGINE_TYPE(UI_MenusBase, NonPersistentSingleton<UI_MenusBase>)

 public:
  static void Reflect(engine::Reflector& r);

  virtual void SwitchToScreen(UI_ScreenBase* destinationScreen);
  // After `delay` seconds of game time.
  void SwitchToScreen(float delay, UI_ScreenBase* destinationScreen);
  // Without turning input off and without fading the old screen out.
  void InstantSwitchToScreen(UI_ScreenBase* destinationScreen);
  // True while a switch waits for the old screen's fade-out.
  virtual bool IsFading() const;
  void FadeOutAllUI();
  void FadeInAllUI();
  void FadeOutAllUI(float disableTime);
  void FadeInAllUI(float delay);

  UI_GroupBase* activeGroup() const { return _activeGroup.get(); }
  UI_ScreenBase* activeScreen() const { return _activeScreen.get(); }

  bool _trace = false;
  engine::Ref<engine::AudioClip> menuClip;

 protected:
  void ClaimInstance() override;

 private:
  void LogSwitch(UI_ScreenBase* destinationScreen) const;
  void EnableDestination(FadeUI* finishedFader);
  engine::Routine CoSwitchLater(float delay, engine::Ref<UI_ScreenBase> destinationScreen);
  engine::Routine CoFadeInLater(float delay);
  static void EnableInput(bool on);

  engine::Ref<UI_GroupBase> _activeGroup;
  engine::Ref<UI_ScreenBase> _activeScreen;
  engine::Ref<UI_ScreenBase> screenToSwitchTo;
  engine::Ref<FadeUI> globalFadeUI;
};

}  // namespace Tolvan::UI
