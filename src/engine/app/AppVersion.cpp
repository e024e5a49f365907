/*
 * Returns the version text that the build defines as TOLVANE_VERSION.
 */
#include "engine/app/AppVersion.h"

namespace engine::app {

const char* appVersion() { return TOLVANE_VERSION; }

}  // namespace engine::app
