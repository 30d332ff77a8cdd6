/*
 * Carries each control-event record from one control to its traps and gives those traps the
 * player's look and sounds. The base handlers are empty, so a record whose handler a widget kind
 * does not override ends here. The simplest overrides forward through PassToTraps, while the tap,
 * slide and spin controls add a gate or drive the traps' input effects themselves. Entries of the
 * traps list may be null, and the loops here skip them. SetColors reads the four material fields,
 * so they have to be filled in before it is called.
 */
#include "traps/controls/PlayerControl.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(PlayerControl)
ENGINE_REGISTER(SlideControl)
ENGINE_REGISTER(TapControl)
ENGINE_REGISTER(SpinControl)
ENGINE_REGISTER(AccelerometerControl)
ENGINE_REGISTER(AccelControl)
ENGINE_REGISTER(SwipeControl)
ENGINE_REGISTER(GyroToggleControl)

namespace {

// A null result stands both for a launcher without a clip and for a missing launcher, so lists of
// unequal length can be compared without indexing past the end.
const engine::AudioClip* ClipAt(const Trap& trap, size_t position) {
  return position < trap._inputFxLaunchers.size() ? trap._inputFxLaunchers[position]._sfx.get() : nullptr;
}

// The trap plays nothing that the kept one does not already play at the same launches. Positions
// past the trap's own launchers count as silent.
bool DuplicatesSounds(const Trap& trap, const Trap& kept) {
  // Clips are compared by address: two separate clip objects with the same sound count as
  // different.
  for (size_t p = 0; p < kept._inputFxLaunchers.size(); ++p)
    if (ClipAt(trap, p) != ClipAt(kept, p)) return false;
  return true;
}

}  // namespace

// List order decides which trap keeps its sounds, since a later trap is compared only with those
// already kept. With clip lists A, B, A the first two play and the third is silenced.
void PlayerControl::Start() {
  engine::Behaviour::Start();
  std::vector<const Trap*> kept;
  for (const auto& trap : traps) {
    if (!trap) continue;
    const bool duplicate =
        std::any_of(kept.begin(), kept.end(), [&trap](const Trap* k) { return DuplicatesSounds(*trap, *k); });
    if (duplicate)
      trap->SetLaunchSfx(false);
    else
      kept.push_back(trap.get());
  }
}

void PlayerControl::SetColors() {
  for (const auto& trap : traps) {
    if (!trap) continue;
    std::vector<engine::Transform*> nested;
    // The search can return the trap itself. It must stay out of the nested list, or all of its
    // own renderers would be skipped below.
    for (Trap* below : trap->GetComponentsInChildren<Trap>())
      if (below != trap.get()) nested.push_back(below->transform());
    for (engine::Renderer* renderer : trap->GetComponentsInChildren<engine::Renderer>()) {
      const bool ownedByNested = std::any_of(nested.begin(), nested.end(), [renderer](engine::Transform* t) {
        return renderer->transform() == t || renderer->transform()->IsChildOf(t);
      });
      if (ownedByNested) continue;
      Trap::ReplaceTrapMaterials(*renderer, trapMaterial.get(), trapLighterMaterial.get(), trapDarkerMaterial.get());
    }
    trap->SetInputEffectMaterial(trapEffectMaterial.get());
    // This hook comes after the replacement so that a trap can adjust its new materials; the
    // conveyor belt sets its mask texture there.
    trap->OnMaterialSet();
  }
}

void PlayerControl::OnTapChanged(const MsgEvtTapChanged&) {}
void PlayerControl::OnWheelSpun(const MsgEvtWheelSpun&) {}
void PlayerControl::OnSpringManipulated(const MsgEvtSpringManipulated&) {}
void PlayerControl::OnAccelerometerMoved(const MsgEvtAccelGyroChanged&) {}
void PlayerControl::OnAccelerometerTurned(const MsgEvtAccelGyroTurned&) {}
void PlayerControl::OnAccelerometerAngularVelocityChanged(const MsgEvtAccelGyroAngularVelocityChanged&) {}
void PlayerControl::OnSwipeMoved(const MsgEvtSwipeMoved&) {}
void PlayerControl::OnGyroToggleChanged(const MsgEvtGyroToggleChanged&) {}

void SlideControl::OnSpringManipulated(const MsgEvtSpringManipulated& data) {
  for (const auto& trap : traps) {
    if (!trap) continue;
    trap->OnSpringManipulated(data);
    // The launched check keeps effect 0 from restarting on every record of a long pull. A pull
    // that never exceeds 0.05 launches nothing, so its release shows no effect 1 either.
    if (data.compression > 0.05f && data.pressing && !trap->IsInputFxLaunched(0)) trap->LaunchInputEffect(0, false);
    if (trap->IsInputFxLaunched(0) && data.justReleased) {
      trap->KillInputEffect(0);
      trap->LaunchInputEffect(1, false);
    }
  }
}

// The whole list is checked before anything is passed on, so one trap that refuses holds the tap
// back from all of them and the group stays in step.
void TapControl::OnTapChanged(const MsgEvtTapChanged& data) {
  for (const auto& trap : traps)
    if (trap && !trap->CanChangeState()) return;
  PassToTraps(data);
}

void SpinControl::OnWheelSpun(const MsgEvtWheelSpun& data) {
  if (!sceneObject()->activeInHierarchy()) return;
  for (const auto& trap : traps) {
    if (!trap) continue;
    // A held wheel with delta -0.3 ends effect 1 and loops effect 0; a delta of exactly 0.1, or a
    // released wheel, ends both.
    if (std::fabs(data.delta) > _inputEffectThreshold && data.pressed) {
      if (data.delta < 0.0f && !trap->IsInputFxLaunched(0)) {
        trap->KillInputEffect(1);
        trap->LaunchInputEffect(0, true);
      } else if (data.delta > 0.0f && !trap->IsInputFxLaunched(1)) {
        trap->KillInputEffect(0);
        trap->LaunchInputEffect(1, true);
      }
    } else {
      trap->KillAllInputEffects();
    }
    // The trap gets the record whatever happened to the effects, so small turns reach it too.
    trap->OnWheelSpun(data);
  }
}

void AccelerometerControl::OnWheelSpun(const MsgEvtWheelSpun& data) { PassToTraps(data); }
void AccelerometerControl::OnAccelerometerMoved(const MsgEvtAccelGyroChanged& data) { PassToTraps(data); }
void AccelerometerControl::OnAccelerometerTurned(const MsgEvtAccelGyroTurned& data) { PassToTraps(data); }
void AccelerometerControl::OnAccelerometerAngularVelocityChanged(const MsgEvtAccelGyroAngularVelocityChanged& data) {
  PassToTraps(data);
}

void AccelControl::OnAccelerometerMoved(const MsgEvtAccelGyroChanged& data) { PassToTraps(data); }
void AccelControl::OnAccelerometerTurned(const MsgEvtAccelGyroTurned& data) { PassToTraps(data); }
void AccelControl::OnAccelerometerAngularVelocityChanged(const MsgEvtAccelGyroAngularVelocityChanged& data) {
  PassToTraps(data);
}

void SwipeControl::OnSwipeMoved(const MsgEvtSwipeMoved& data) { PassToTraps(data); }

void GyroToggleControl::OnGyroToggleChanged(const MsgEvtGyroToggleChanged& data) { PassToTraps(data); }

}  // namespace Tolvan::Blorins::BlorinsWorld
