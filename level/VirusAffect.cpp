/*
 * Registers the volume component and reflects its one setting, the interaction.
 */
#include "level/VirusAffect.h"

#include "engine/data/Reflector.h"

ENGINE_REGISTER(VirusAffect)

void VirusAffect::Reflect(engine::Reflector& r) { r.Field("interaction", &VirusAffect::interaction); }
