#include "creatures/BlorinOuching.h"

ENGINE_REGISTER(BlorinOuching)
