#include "client/ui/GameUI.h"
#include "client/ui/displays/family/familyFight/FFFightReport.h"
#include "client/ui/displays/index/FirstPage.h"
