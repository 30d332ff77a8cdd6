#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/data/Asset.h"
#include "engine/data/Template.h"
#include "progress/World.h"

namespace engine {
class Reflector;
}

// A world with its presentation, as the session and the menus hold it:
// {"kind": "WorldServer", "worldBase": "asset:worlds/Move.json", "winSceneTemplate": null, ...}.
// The music clips and the player colours are assets of any kind here; the audio and trap layers
// read them.
class WorldServer : public engine::Asset {
 public:
  ENGINE_TYPE(WorldServer, engine::Asset)

  static void Reflect(engine::Reflector& r);

  engine::Ref<World> worldBase;
  engine::Ref<engine::AudioClip> worldSong;
  engine::Ref<engine::AudioClip> introSong;
  engine::Ref<engine::AudioClip> youWinSong;
  engine::Ref<engine::Template> winSceneTemplate;
  engine::Ref<engine::Asset> playerColors;
};
