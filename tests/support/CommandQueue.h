#pragma once

#include "client/croe/loading/URLLoaderManage.h"

namespace testsupport {

// True when no command post is on its way. The server holding a command does not mean the
// client has read its reply yet: a test waits for this before it looks at what the reply did.
inline bool commandsSettled() {
    for (const auto& loader : client::croe::loading::URLLoaderManage::instance().loaders())
        if (loader->loading) return false;
    return true;
}

}  // namespace testsupport
