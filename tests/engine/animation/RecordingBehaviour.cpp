/*
 * Registers RecordingBehaviour so that controller JSON can name it as a type.
 */
#include "tests/engine/animation/AnimationTestSupport.h"

ENGINE_REGISTER_STATE_BEHAVIOUR(RecordingBehaviour)
