#pragma once
#include <cstdint>

namespace Tolvan::UI {

// The side a speech bubble points to; one bubble template each.
enum class MessageOrientation : std::int32_t { InnerRight = 0, InnerLeft = 1, OuterRight = 2, OuterLeft = 3 };

}  // namespace Tolvan::UI
