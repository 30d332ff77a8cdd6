#include "genome/VirusSnotFX.h"

namespace Tolvan::Blorins {

ENGINE_REGISTER(VirusSnotFX)

}  // namespace Tolvan::Blorins
