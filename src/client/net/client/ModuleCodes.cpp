/*
 * Gives the one module id that is a variable its storage.
 */
#include "client/net/client/ModuleCodes.h"

namespace client::net::client {

int ModuleCodes::MOD_ACTIVITY = 98;

}  // namespace client::net::client
