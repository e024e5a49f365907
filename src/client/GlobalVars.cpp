/*
 * Forwards each static accessor to the instance held by the current session, looked up anew on
 * every call. Calling one with no session stops the program.
 */
#include "client/GlobalVars.h"

#include "client/Session.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/PlayerData.h"

namespace client {

GlobalVars& GlobalVars::current() { return Session::current().globalVars(); }

std::string& GlobalVars::token() { return current()._token; }
std::string& GlobalVars::openId() { return current()._openId; }
std::string& GlobalVars::verison() { return current()._verison; }
std::string& GlobalVars::serverId() { return current()._serverId; }
std::string& GlobalVars::serverName() { return current()._serverName; }
std::string& GlobalVars::cooOrderSerial() { return current()._cooOrderSerial; }
std::string& GlobalVars::sFirstCashMultiple() { return current()._sFirstCashMultiple; }
// Null until assigned and again after logout, which replaces the values in place, so check the
// pointer before use.
std::shared_ptr<net::data::SwitchSetting>& GlobalVars::setting() { return current()._setting; }
std::shared_ptr<net::data::player::PlayerData>& GlobalVars::playerData() { return current()._playerData; }

}  // namespace client
