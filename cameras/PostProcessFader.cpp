#include "cameras/PostProcessFader.h"

ENGINE_REGISTER(PostProcessFader)
