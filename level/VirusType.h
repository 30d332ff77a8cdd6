#pragma once
#include <cstdint>

namespace Tolvan::Blorins::BlorinsWorld {

// The virus kinds; the value indexes the roster's templates.
enum class VirusType : int32_t { Licker = 0, Flyer = 1, Shooter = 2, Mole = 3, Parasite = 4 };
inline constexpr int32_t kNumVirusTypes = 5;

}  // namespace Tolvan::Blorins::BlorinsWorld
