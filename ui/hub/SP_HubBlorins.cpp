/*
 * Fills the hub's holders with creatures built from the saved skins and writes their props back.
 * OnEnable runs Dress, which pairs holders and skins by position; SaveProps relies on that pairing
 * when it uses the holder's place in the list as the save index. Reordering the holders after
 * dressing would send props to another creature's record.
 */
#include "ui/hub/SP_HubBlorins.h"

#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "framework/core/ExtTransform.h"
#include "framework/core/HDebug.h"
#include "genome/BlorinsFactory.h"
#include "genome/MainSystemBlorins.h"
#include "progress/GameProgressionSinglePlayer.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

void SP_HubBlorins::Reflect(engine::Reflector& r) { r.Field("holders", &SP_HubBlorins::holders); }

void SP_HubBlorins::OnEnable() {
  engine::Behaviour::OnEnable();
  Dress();
}

void SP_HubBlorins::Dress() {
  GameProgressionSinglePlayer* progression = GameProgressionSinglePlayer::Get();
  BlorinsFactory* factory = MainSystemBlorins::blorinsFactory();
  if (!progression || !factory || holders.empty()) return;
  if (progression->GetBlorinSkins().empty())
    progression->NewBlorin(BlorinAge::Adult, BlorinShape::Square, BlorinFamilySubType::Move);
  // Read again here, because NewBlorin may just have added the first skin.
  const std::vector<BlorinSkin> skins = progression->GetBlorinSkins();
  // Stops at the shorter list: three holders and two skins leave the third holder empty.
  for (size_t i = 0; i < holders.size() && i < skins.size(); ++i) {
    BlorinHub* holder = holders[i].get();
    // Skipping filled holders keeps a second enable from stacking another creature on them.
    if (!holder || Creature(holder)) continue;
    engine::SceneObject* blorin = factory->CreateProceduralBlorin(skins[i], BlorinsWorldAIType::Hub);
    if (!blorin) continue;
    blorin->transform()->SetParent(holder->transform(), false);
    ExtTransform::ResetLocal(blorin->transform());
  }
}

ProceduralBase* SP_HubBlorins::Creature(const BlorinHub* holder) {
  return holder ? holder->sceneObject()->GetComponentInChildren<ProceduralBase>(true) : nullptr;
}

int SP_HubBlorins::StoredIndex(const BlorinHub* holder) const {
  for (size_t i = 0; i < holders.size(); ++i)
    if (holders[i].get() == holder) return int(i);
  return -1;
}

void SP_HubBlorins::SaveProps(const BlorinHub* holder) const {
  const ProceduralBase* creature = Creature(holder);
  GameProgressionSinglePlayer* progression = GameProgressionSinglePlayer::Get();
  const int index = StoredIndex(holder);
  // A null holder ends here too, since Creature returns null for it, whatever StoredIndex found.
  if (!creature || !progression || index < 0) {
    HDebug::LogWithClassFuncionHeader("the creature is not one of the hub's stored creatures: its props are not saved");
    return;
  }
  progression->SetBlorinProps(index, creature->_skin.propDefs);
}

ENGINE_REGISTER(SP_HubBlorins)

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
