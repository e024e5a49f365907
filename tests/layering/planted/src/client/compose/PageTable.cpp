#include "client/ui/displays/index/FirstPage.h"
#include "client/welcome/Welcome.h"
