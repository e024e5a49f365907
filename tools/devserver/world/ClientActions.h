#pragma once

// The world names its modules and actions as the client does: by the client's module codes
// and its processors' action constants (each world file includes the processors it answers),
// so what the client sends and what the world answers cannot drift apart.
#include "client/net/client/ModuleCodes.h"

namespace client::net::client::handlers {}

namespace devserver::world {

using client::net::client::ModuleCodes;
namespace actions = client::net::client::handlers;

}  // namespace devserver::world
