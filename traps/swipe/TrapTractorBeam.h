#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "traps/base/Trap.h"

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;

// A beam driven by the speed slider: while the slider is held it lifts the first Blorin on the
// beam and moves it along the beam with the slider's turns, never past the scenery the beam hits.
class TrapTractorBeam : public Trap {
  ENGINE_TYPE(TrapTractorBeam, Trap)

  static void Reflect(engine::Reflector& r);

  // Held: the beam is on and carries by the turn; released: the beam is off.
  void OnWheelSpun(const MsgEvtWheelSpun& data) override;

  bool IsBeamActive() const { return beamActive; }
  // The beam's local x scale.
  float Length() const;

  static constexpr float DISTANCE_BEAMTOMESH = 1.0f;
  static constexpr float SPEED_MOVEMENT_LONG = 0.01f;
  static constexpr float SPEED_MOVEMENT_TRANS = 15.0f;
  static constexpr float HEIGHTOFFSET_BLORIN = 0.8f;

  // Its local x scale is the beam length.
  engine::Ref<engine::Transform> beamTransform;
  // Units of length per second.
  float beamSpeed = 150.0f;
  // The beam runs along its right vector.
  engine::Ref<engine::Transform> rayOrigin;
  // What the beam hits, creatures included.
  engine::LayerMask layerMask;
  // The scenery that ends the carrying range.
  engine::LayerMask worldLayerMask;
  float raycastMaxDistance = 20.0f;
  bool beamActive = false;

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Floats the first Blorin on the beam and moves it by the slider's turn.
  void Carry(float delta);
  void Float(BlorinInGame* blorin);
  void Move(BlorinInGame* blorin, float delta);
  void SetLength(float length);
};

}  // namespace Tolvan::Blorins::BlorinsWorld
