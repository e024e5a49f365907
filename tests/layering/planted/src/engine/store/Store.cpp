#include "engine/core/Core.h"
#include "engine/ui/Button.h"
