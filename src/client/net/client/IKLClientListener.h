#pragma once

#include "client/net/client/IBaseClientListener.h"

namespace client::net::client {

// The game's command-client listener; adds nothing to the base.
class IKLClientListener : public IBaseClientListener {};

}  // namespace client::net::client
