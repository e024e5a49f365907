#pragma once

#include <memory>
#include <string>

namespace client::net::data {
class SwitchSetting;
namespace player {
class PlayerData;
}
}  // namespace client::net::data

namespace client {

// The values of the running login. An empty text means "not set". The current session holds
// one instance; the static accessors read and write that one, so the game reads
// `GlobalVars::token()` wherever it runs, and logout starts the values afresh.
class GlobalVars {
public:
    // The session token from the account login reply; sent only to the game server.
    static std::string& token();
    // The account's open id, from the account service or the channel SDK.
    static std::string& openId();
    // Sent as "version" when set; nothing sets it.
    static std::string& verison();
    // The picked server entry.
    static std::string& serverId();
    static std::string& serverName();
    // The serial of the last payment order.
    static std::string& cooOrderSerial();
    // The first-recharge caption of the gold gift; the recharge list may take it from the
    // static first-recharge table.
    static std::string& sFirstCashMultiple();
    // The session's feature switches, from the login reply.
    static std::shared_ptr<net::data::SwitchSetting>& setting();
    // The player record, as the server last sent it.
    static std::shared_ptr<net::data::player::PlayerData>& playerData();

private:
    static GlobalVars& current();

    std::string _token;
    std::string _openId;
    std::string _verison;
    std::string _serverId;
    std::string _serverName;
    std::string _cooOrderSerial;
    std::string _sFirstCashMultiple = "元宝翻倍";
    std::shared_ptr<net::data::SwitchSetting> _setting;
    std::shared_ptr<net::data::player::PlayerData> _playerData;
};

}  // namespace client
