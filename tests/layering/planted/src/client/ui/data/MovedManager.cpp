// Listed, but its window has an open key now.
#include "client/ui/GameUI.h"
