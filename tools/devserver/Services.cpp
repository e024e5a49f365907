#include "devserver/Services.h"

#include "devserver/DevServer.h"
#include "devserver/EntranceService.h"

namespace devserver {

void registerServices(DevServer& server) {
    // A liveness check for scripts waiting on the server to come up.
    server.setText("/ping", "pong");
    registerEntrance(server);
}

}  // namespace devserver
