#include "devserver/Services.h"

#include "devserver/DevServer.h"

namespace devserver {

void registerServices(DevServer& server) {
    // A liveness check for scripts waiting on the server to come up.
    server.setText("/ping", "pong");
}

}  // namespace devserver
