#include "level/ItemPowerup.h"

#include "engine/data/Reflector.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(ItemPowerup)

void ItemPowerup::Reflect(engine::Reflector& r) {
  ItemBase::Reflect(r);
  r.Field("powerUpType", &ItemPowerup::powerUpType);
  r.Field("value", &ItemPowerup::value);
  r.Field("prop", &ItemPowerup::prop);
  r.Field("teleportT", &ItemPowerup::teleportT);
  r.Field("spline", &ItemPowerup::spline);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
