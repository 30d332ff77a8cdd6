#include "progress/WorldServer.h"

#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"
#include "framework/core/DataAssetReader.h"

void WorldServer::Reflect(engine::Reflector& r) {
  r.Field("worldBase", &WorldServer::worldBase);
  r.Field("worldSong", &WorldServer::worldSong);
  r.Field("introSong", &WorldServer::introSong);
  r.Field("youWinSong", &WorldServer::youWinSong);
  r.Field("winSceneTemplate", &WorldServer::winSceneTemplate);
  r.Field("playerColors", &WorldServer::playerColors);
}

ENGINE_REGISTER_LOADER(WorldServer, &Tolvan::DataAssetReader::Load<WorldServer>)
