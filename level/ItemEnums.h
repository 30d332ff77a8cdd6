#pragma once
#include <cstdint>

namespace Tolvan::Blorins::BlorinsWorld {

// Where an item spawner is in its cycle; the item is shown only while Spawned.
enum class ItemState : int32_t { Disabled = 0, Ready = 1, Spawning = 2, Spawned = 3, Catched = 4, Respawning = 5 };

// What a catch does: used up at once, held until released, or kept until spent.
enum class ItemType : int32_t { Consume = 0, Grab = 1, Inventory = 2 };

enum class PowerUpType : int16_t { Hammer = 0, Antivirus = 1, Teleport = 2, ExtraTime = 3, ExtraLife = 4, ExtraSpeed = 5 };
constexpr int EnumCount(PowerUpType) { return 6; }

}  // namespace Tolvan::Blorins::BlorinsWorld
