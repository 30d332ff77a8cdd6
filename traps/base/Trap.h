#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "traps/base/MsgEvt.h"
#include "traps/base/Platform.h"
#include "traps/base/WidgetType.h"

namespace engine {
class Reflector;
class Renderer;
}  // namespace engine

class PlayerColors;

namespace Tolvan::Blorins::BlorinsWorld {

class Character;
class LevelSpace;

// A mechanism the player drives: a platform that belongs to one control, names the widget kind
// that drives it, carries the velocity of its combined traps and launches input effects. The
// control registry calls one handler per control-event kind; the trap families override them.
class Trap : public Platform {
  ENGINE_TYPE(Trap, Platform)

  // One input effect, addressed by its index in _inputFxLaunchers.
  struct TrapInputFx {
    enum class TintMode : int32_t { ParticleSystemMaterial = 0, ParticleSystemStartColor = 1, NoTint = 2 };

    static void Reflect(engine::Reflector& r);

    // A template whose name is the name of the effect to launch.
    engine::Ref<engine::SceneObject> _launcher;
    // One instance is launched at each.
    std::vector<engine::Ref<engine::Transform>> _transToLaunch;
    // The effect's sound; none for a silent effect.
    engine::Ref<engine::AudioClip> _sfx;
    TintMode _tintMode = TintMode::ParticleSystemMaterial;
  };

  static void Reflect(engine::Reflector& r);

  // The velocity with which the trap carries a creature standing on it: here the sum over the
  // combined traps, in order.
  virtual engine::Vector3 velocity(Character* character);
  // An extra velocity that steers the creature to where the trap wants it.
  virtual engine::Vector3 ToIntendedPositionVelocity(Character* character);
  virtual bool CanChangeState();
  // Asked at OccupyAsk way points; no trap turns a creature around.
  virtual bool shouldTurnArround();
  virtual void OnTapChanged(const MsgEvtTapChanged& data);
  virtual void OnWheelSpun(const MsgEvtWheelSpun& data);
  virtual void OnSpringManipulated(const MsgEvtSpringManipulated& data);
  virtual void OnAccelerometerMoved(const MsgEvtAccelGyroChanged& data);
  virtual void OnAccelerometerTurned(const MsgEvtAccelGyroTurned& data);
  virtual void OnAccelerometerAngularVelocityChanged(const MsgEvtAccelGyroAngularVelocityChanged& data);
  virtual void OnSwipeMoved(const MsgEvtSwipeMoved& data);
  virtual void OnGyroToggleChanged(const MsgEvtGyroToggleChanged& data);
  virtual void OnLevelFinished();
  virtual void LaunchInputEffect();
  virtual void OnDeviceDisconnected();
  virtual void OnMaterialSet();
  virtual void OnGamePaused();
  virtual void OnGameResumed();

  // The handler of each record kind, chosen by the record's type, for callers that pass records
  // on generically.
  void OnControlEvent(const MsgEvtTapChanged& data) { OnTapChanged(data); }
  void OnControlEvent(const MsgEvtWheelSpun& data) { OnWheelSpun(data); }
  void OnControlEvent(const MsgEvtSpringManipulated& data) { OnSpringManipulated(data); }
  void OnControlEvent(const MsgEvtAccelGyroChanged& data) { OnAccelerometerMoved(data); }
  void OnControlEvent(const MsgEvtAccelGyroTurned& data) { OnAccelerometerTurned(data); }
  void OnControlEvent(const MsgEvtAccelGyroAngularVelocityChanged& data) {
    OnAccelerometerAngularVelocityChanged(data);
  }
  void OnControlEvent(const MsgEvtSwipeMoved& data) { OnSwipeMoved(data); }
  void OnControlEvent(const MsgEvtGyroToggleChanged& data) { OnGyroToggleChanged(data); }

  // A disabled trap joins no control.
  bool IsTrapEnabled() const { return trapEnabled; }
  void SetTrapEnabled(bool b) { trapEnabled = b; }
  bool GetLaunchSfx() const { return _launchSfx; }
  void SetLaunchSfx(bool launchSfx) { _launchSfx = launchSfx; }
  void SetInputEffectMaterial(engine::Material* newMaterial) { inputEffectMaterial = newMaterial; }
  engine::Material* GetInputEffectMaterial() const { return inputEffectMaterial.get(); }

  // Launches input effect idx at each of its anchors, coloured by its tint mode, and plays its
  // sound (a looping one only when it is not playing already). An index outside the launcher
  // list launches nothing and is reported once.
  void LaunchInputEffect(int idx, bool loop);
  // Ends the launched instances of effect idx and stops its sound.
  void KillInputEffect(int idx);
  void KillAllInputEffects();
  // The particle half of an input effect: no re-parenting, every instance's own particle system
  // takes the effect material whatever the tint mode, no sound.
  void LaunchParticleEffect(int idx);
  // The sound half, whether or not the trap's sounds were silenced.
  void LaunchAudioEffect(int idx, bool loop);
  // True while input effect idx has launched instances that were not killed.
  bool IsInputFxLaunched(int idx) const;
  // Colours the trap's meshes and effects as player colorIndex, from the level's colours.
  void SetColors(int colorIndex);
  // The level's player colours, through the scene's control registry; none outside a level.
  PlayerColors* LevelPlayerColors() const;
  // Gives a renderer's trap materials the player's: names starting "trap_lighter" take `lighter`,
  // then "trap_darker" `darker`, then "trap" `base`. Empty slots, and materials the player has
  // none for, stay as they are.
  static void ReplaceTrapMaterials(engine::Renderer& renderer, engine::Material* base, engine::Material* lighter,
                                   engine::Material* darker);
  const std::vector<std::vector<engine::Ref<engine::SceneObject>>>& launchedInputFx() const {
    return _launchedInputFx;
  }

  // Traps with equal ids are driven together.
  int32_t _controlId = -1;
  WidgetType _controlType = WidgetType::Unassigned;
  engine::Ref<engine::Transform> playerIndicatorPosition;
  std::vector<engine::Ref<Trap>> _combinedTraps;
  std::vector<TrapInputFx> _inputFxLaunchers;

 protected:
  // Builds one empty list of launched instances per launcher; families call it first.
  void Awake() override;

  // Cleared by the control's sound de-duplication: the input effects then play no sound.
  bool _launchSfx = true;
  // Per launcher, the instances launched and not yet killed.
  std::vector<std::vector<engine::Ref<engine::SceneObject>>> _launchedInputFx;

 private:
  // False, reporting the index the first time, when idx names no launcher.
  bool CheckFxIndex(int idx, const char* operation);
  // One launch of effect idx at each anchor; each instance is recorded in its list.
  template <class Colour>
  void LaunchInstances(int idx, bool reparent, Colour colour);
  void PlaySound(const TrapInputFx& fx, bool loop);

  bool trapEnabled = true;
  // Given to particle effects of tint mode ParticleSystemMaterial.
  engine::Ref<engine::Material> inputEffectMaterial;
  // The level's content root, whose effect-instances object holds the launched effects.
  engine::Ref<LevelSpace> _levelSpace;
  // Launcher indices already reported as out of range.
  std::set<int> _reportedFxIndices;
  // Set while the combined velocities are summed, so that a loop of combined traps ends.
  bool _summingCombined = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
