#include "devserver/Services.h"

#include "devserver/CmdService.h"
#include "devserver/DevServer.h"
#include "devserver/EntranceService.h"

namespace devserver {

void registerServices(DevServer& server) {
    // A liveness check for scripts waiting on the server to come up.
    server.setText("/ping", "pong");
    registerEntrance(server);
    // The game server's command script: unscripted commands get an empty batch.
    static_cast<void>(CmdService(server));
}

}  // namespace devserver
