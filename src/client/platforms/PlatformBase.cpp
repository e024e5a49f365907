/*
 * Resets the default platform's feature flags and hands an exit request straight back to the game.
 */
#include "client/platforms/PlatformBase.h"

namespace client::platforms {

void PlatformBase::platformInit() {
    _needSwitchAccountMenu = false;
    _needUserCenterMenu = false;
    _needBBSMenu = false;
    _needSwitchAccountBtn = false;
    _hasPayCallback = false;
}

void PlatformBase::exit(Callback gameExitFunc) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (gameExitFunc) gameExitFunc();
}

}  // namespace client::platforms
