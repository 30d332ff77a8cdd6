/*
 * Scrolls a texture by adding speed times the fixed time step to an offset kept in the component,
 * which is written to the material on every fixed update.
 */
#include "traps/conveyor/conveyor_animation.h"

#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/render/Renderer.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(conveyor_animation)
ENGINE_REGISTER(conveyoranimation)

namespace {

engine::Material* OwnMaterial(const engine::Component& owner) {
  auto* renderer = owner.GetComponent<engine::Renderer>();
  return renderer ? renderer->material() : nullptr;
}

}  // namespace

void conveyor_animation::Reflect(engine::Reflector& r) {
  r.Field("speedX", &conveyor_animation::speedX);
  r.Field("speedY", &conveyor_animation::speedY);
}

// Starting from the material's own offset keeps the texture from jumping to zero on the first
// step.
void conveyor_animation::Start() {
  engine::Behaviour::Start();
  if (engine::Material* material = OwnMaterial(*this)) {
    const glm::vec2 offset = material->mainTextureOffset();
    curX = offset.x;
    curY = offset.y;
  }
}

// At speed 0.1 the texture moves one full repeat in ten seconds. The offset advances even when
// there is no material to write to.
void conveyor_animation::FixedUpdate() {
  engine::Behaviour::FixedUpdate();
  curX += engine::Time::fixedDeltaTime() * speedX;
  curY += engine::Time::fixedDeltaTime() * speedY;
  if (engine::Material* material = OwnMaterial(*this)) material->SetTextureOffset("_MainTex", {curX, curY});
}

}  // namespace Tolvan::Blorins::BlorinsWorld
