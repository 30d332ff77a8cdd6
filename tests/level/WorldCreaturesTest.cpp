#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "genome/CustomBlorin.h"
#include "genome/ProceduralBase.h"
#include "progress/GameProgressionSinglePlayer.h"
#include "progress/World.h"
#include "progress/WorldServer.h"
#include "tests/support/ContentLevel.h"

namespace leveltest {
namespace {

using Tolvan::Blorins::CustomBlorin;
using Tolvan::Blorins::ProceduralBase;

// A level of the Light world chosen in the menus: its roster holds the world's three hand-made
// creatures, dressed in their own looks, beside the random ones.
class WorldCreaturesTest : public ContentLevelTest {};

TEST_F(WorldCreaturesTest, ALightLevelBringsTheWorldsHandMadeCreatures) {
  Boot();
  WorldServer* light = nullptr;
  for (const auto& world : GameProgressionSinglePlayer::Get()->_allWorlds)
    if (world && world->worldBase && world->worldBase->levels.size() > 0 && world->worldBase->levels[0] == "Light_01")
      light = world.get();
  ASSERT_NE(light, nullptr);
  GameSession::Get()->world = light;
  ASSERT_TRUE(engine::SceneManager::LoadScene("Light_01"));

  std::vector<const ProceduralBase*> looks;
  for (auto* blorin : Roster()->GetAllBlorinsInState(BlorinInGameState::Unspawned))
    looks.push_back(blorin->GetComponentInChildren<ProceduralBase>(true));
  for (const auto& entry : light->worldBase->blorins) {
    const auto* made = dynamic_cast<const CustomBlorin*>(entry.get());
    ASSERT_NE(made, nullptr) << "the Light world has three hand-made creatures";
    ASSERT_NE(made->_skin.bodyMaterial.get(), nullptr);
    const bool inRoster = std::any_of(looks.begin(), looks.end(), [made](const ProceduralBase* look) {
      return look && look->_skin.shape == made->_skin.shape && look->_skin.bodyMaterial == made->_skin.bodyMaterial &&
             look->_skin.faceTexture == made->_skin.faceTexture;
    });
    EXPECT_TRUE(inRoster) << made->name();
  }
}

}  // namespace
}  // namespace leveltest
