/*
 * Keeps the arrival records that TrapLauncherElasticBed turns into throws. Start subscribes to the
 * bed's counting volume and to the shared death event; entry adds a record, while exit and death
 * both end in RemoveCharacter. OnDestroy undoes the subscriptions.
 */
#include "traps/elasticbed/ElasticBedPlattform.h"

#include "creatures/Character.h"
#include "creatures/CharacterCountingTrigger.h"
#include "engine/data/Reflector.h"
#include "engine/physics/Rigidbody.h"
#include "level/BlorinInGame.h"
#include "level/PlayingSubstate.h"
#include "traps/elasticbed/TrapLauncherElasticBed.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(ElasticBedPlattform)

void ElasticBedPlattform::Reflect(engine::Reflector& r) {
  r.Field("elasticBedTrap", &ElasticBedPlattform::elasticBedTrap);
}

void ElasticBedPlattform::Start() {
  engine::Behaviour::Start();
  PlayingSubstate::onBlorinDeadEvent.Add(this, &ElasticBedPlattform::OnBlorinDead);
  // The volume is remembered here because elasticBedTrap or its volume may have changed or gone by
  // the time of OnDestroy.
  subscribedVolume_ = elasticBedTrap ? elasticBedTrap->charaterCounting.get() : nullptr;
  if (CharacterCountingTrigger* volume = subscribedVolume_.get()) {
    volume->onCharacterEnterEvent.Add(this, &ElasticBedPlattform::OnCharacterEnter);
    volume->onCharacterExitEvent.Add(this, &ElasticBedPlattform::RemoveCharacter);
  }
}

void ElasticBedPlattform::OnDestroy() {
  // The event is static and can outlive this component, so the handler has to be taken off it.
  PlayingSubstate::onBlorinDeadEvent.Remove(this, &ElasticBedPlattform::OnBlorinDead);
  if (CharacterCountingTrigger* volume = subscribedVolume_.get()) {
    volume->onCharacterEnterEvent.Remove(this, &ElasticBedPlattform::OnCharacterEnter);
    volume->onCharacterExitEvent.Remove(this, &ElasticBedPlattform::RemoveCharacter);
  }
  engine::Behaviour::OnDestroy();
}

void ElasticBedPlattform::OnCharacterEnter(Character* character) {
  if (!character) return;
  ElasticBedInitialCharacterData data;
  data.position = character->transform()->position();
  // A creature without a body keeps the default velocity of zero.
  if (engine::Rigidbody* body = character->rigidBody()) data.velocity = body->velocity();
  initialData[character->GetInstanceID()] = Entry{character, data};
}

void ElasticBedPlattform::RemoveCharacter(Character* character) {
  if (!character) return;
  // Erasing an absent id does nothing, so a creature that dies and then also leaves the volume can
  // pass through here twice.
  initialData.erase(character->GetInstanceID());
  if (elasticBedTrap) elasticBedTrap->RemoveCharacter(character);
}

// Fires for any reported death, including creatures that were never on this bed; a null one stops
// at the check in RemoveCharacter.
void ElasticBedPlattform::OnBlorinDead(BlorinInGame* blorin) { RemoveCharacter(blorin); }

}  // namespace Tolvan::Blorins::BlorinsWorld
