#include "client/GlobalVars.h"

#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/PlayerData.h"

namespace client {

std::string GlobalVars::token;
std::string GlobalVars::openId;
std::string GlobalVars::verison;
std::string GlobalVars::serverId;
std::string GlobalVars::serverName;
std::string GlobalVars::cooOrderSerial;
std::shared_ptr<net::data::SwitchSetting> GlobalVars::setting;
std::shared_ptr<net::data::player::PlayerData> GlobalVars::playerData;

void GlobalVars::reset() {
    token.clear();
    openId.clear();
    verison.clear();
    serverId.clear();
    serverName.clear();
    cooOrderSerial.clear();
    setting.reset();
    playerData.reset();
}

}  // namespace client
