// Listed: it still opens its window itself.
#include "client/ui/displays/pk/PkResultWindow.h"
