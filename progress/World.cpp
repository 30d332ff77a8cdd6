#include "progress/World.h"

#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"
#include "framework/core/DataAssetReader.h"

void World::Reflect(engine::Reflector& r) {
  r.Field("type", &World::type);
  r.Field("worldID", &World::worldID);
  r.Field("seedsToUnlock", &World::seedsToUnlock);
  r.Field("levels", &World::levels);
  r.Field("colorPalette", &World::colorPalette);
  r.Field("blorins", &World::blorins);
}

std::string ToString(World::WorldID value) {
  switch (value) {
    case World::WorldID::Light:
      return "Light";
    case World::WorldID::Dark:
      return "Dark";
    case World::WorldID::Cold:
      return "Cold";
    case World::WorldID::Heat:
      return "Heat";
    case World::WorldID::Still:
      return "Still";
    case World::WorldID::Move:
      return "Move";
    case World::WorldID::Move360:
      return "Move360";
    case World::WorldID::Test:
      return "Test";
  }
  return std::to_string(static_cast<std::int32_t>(value));
}

ENGINE_REGISTER_LOADER(World, &Tolvan::DataAssetReader::Load<World>)
