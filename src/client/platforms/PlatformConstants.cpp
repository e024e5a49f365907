/*
 * Defines the mutable channel id, which starts as PLATFORM_PX (0).
 */
#include "client/platforms/PlatformConstants.h"

namespace client::platforms {

int PlatformConstants::platformFlag = PlatformConstants::PLATFORM_PX;

}  // namespace client::platforms
