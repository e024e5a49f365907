#include "client/net/client/Processor.h"
#include "client/ui/displays/family/familyFight/FFFightReport.h"
#include "client/welcome/Welcome.h"
