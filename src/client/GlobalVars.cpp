#include "client/GlobalVars.h"

namespace client {

std::string GlobalVars::token;
std::string GlobalVars::openId;
std::string GlobalVars::verison;
std::string GlobalVars::serverId;
std::string GlobalVars::serverName;
std::string GlobalVars::cooOrderSerial;

void GlobalVars::reset() {
    token.clear();
    openId.clear();
    verison.clear();
    serverId.clear();
    serverName.clear();
    cooOrderSerial.clear();
}

}  // namespace client
