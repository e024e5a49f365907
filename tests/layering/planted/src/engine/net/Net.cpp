#include "engine/core/Core.h"
#include "client/Game.h"
