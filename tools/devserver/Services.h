#pragma once

namespace devserver {

class DevServer;

// Installs the routes of every service the development server stands in for. Each service has
// its own registration function, called from here.
void registerServices(DevServer& server);

}  // namespace devserver
