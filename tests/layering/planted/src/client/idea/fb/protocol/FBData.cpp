#include "client/ui/GameUI.h"
