/*
 * Finds the creature once, as the parent of this object, and from then on sets the shadow's height
 * from two downward rays per frame. The projector's x and z are written back as they were read, so
 * its place under the creature comes from the hierarchy.
 */
#include "genome/BlorinShadowProjector.h"

#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/physics/Physics.h"
#include "engine/render/Projector.h"

ENGINE_REGISTER(BlorinShadowProjector)

void BlorinShadowProjector::Reflect(engine::Reflector& r) {
  r.Field("_layerMask", &BlorinShadowProjector::_layerMask);
  r.Field("_rayLength", &BlorinShadowProjector::_rayLength);
  r.Field("_rayOriginHeightFromCharacterPos", &BlorinShadowProjector::_rayOriginHeightFromCharacterPos);
  r.Field("_fwdRayDistance", &BlorinShadowProjector::_fwdRayDistance);
}

// The parent is read here and not again, so a later move to another parent leaves the rays with
// the first one.
void BlorinShadowProjector::Awake() {
  engine::Behaviour::Awake();
  _characterTrans = transform()->parent();
}

void BlorinShadowProjector::Update() {
  engine::Behaviour::Update();
  engine::Transform* character = _characterTrans.get();
  engine::Projector* shadow = projector();
  if (!character || !shadow) return;
  const engine::Vector3 down(0.0f, -1.0f, 0.0f);
  // With the default fields a creature at y 5 casts from y 6 down to y -14; the raised start lets
  // ground level with its position still be hit.
  const engine::Vector3 origin = character->position() + engine::Vector3(0.0f, _rayOriginHeightFromCharacterPos, 0.0f);
  const bool underHit = engine::Physics::Raycast(origin, down, _hits[0], _rayLength, _layerMask);
  const bool aheadHit =
      engine::Physics::Raycast(origin + character->forward() * _fwdRayDistance, down, _hits[1], _rayLength, _layerMask);
  if (!underHit && !aheadHit) {
    shadow->SetEnabled(false);
    return;
  }
  float height = 0.0f;
  // With hits at 1.0 and 1.3 the shadow goes to 1.3, the higher ground.
  if (underHit && aheadHit)
    height = _hits[0].point.y > _hits[1].point.y ? _hits[0].point.y : _hits[1].point.y;
  else
    height = underHit ? _hits[0].point.y : _hits[1].point.y;
  // Undoes the switch-off of an earlier frame without ground.
  shadow->SetEnabled(true);
  engine::Vector3 position = shadow->transform()->position();
  position.y = height;
  shadow->transform()->SetPosition(position);
}
