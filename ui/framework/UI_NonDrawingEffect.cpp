/*
 * Makes the invisible hit area type known to the engine.
 */
#include "ui/framework/UI_NonDrawingEffect.h"

ENGINE_REGISTER(UI_NonDrawingEffect)
