#pragma once

namespace devserver {

class DevServer;

// The entrance mirrors: "/mirror1/" to "/mirror3/", each answering "<channel id>.html" with
// the entrance configuration of that channel. The addresses in it name the host the request
// came to, so the configuration is right on whatever port the server listens.
void registerEntrance(DevServer& server);

}  // namespace devserver
