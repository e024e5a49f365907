#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/net/client/IKLClientListener.h"
#include "client/ui/kit/OpenKey.h"
#include "engine/core/Trackable.h"

namespace client::net::client {
class KLClient;
}  // namespace client::net::client
namespace engine::net {
struct HttpResult;
}  // namespace engine::net

namespace client::game {

// The client's facade towards its two servers: the account service (login, registration,
// password change, server list, recent login), reached by form posts to the account-service
// base of the entrance configuration, and the game server, reached through the one command
// client it makes the first time the player enters a server.
//
// One instance per session (`GameClient::inst()`); the session destroys it. Replies of the
// account service that arrive after it is gone are dropped.
//
// The whole text of the account login reply is the command login's credential (the
// signature): it is kept in memory only, never traced or stored, and goes with logout, as do
// the account login's values (the password among them), kept in memory to ask for the next
// signature: the game server takes a signature once, so every command login after the first (a
// second server tapped, one refused, one whose answer was lost, a reconnection) first logs in
// to the account service again. A reply that is not what the service sends (not a JSON object,
// or a code that is not a whole decimal number) is a failure with the call's notice, and every
// failure hides the busy overlay. A newer login post replaces one still running.
class IChannelListView;

class GameClient : public engine::core::Trackable, public net::client::IKLClientListener {
public:
    // The connection-lost window (its row is in the window table).
    static constexpr ui::kit::OpenKey<ui::kit::NoRecord> DISCONNECT_WINDOW{"DISCONNECT_WINDOW"};
    static constexpr const char* LOGIN_FAILED_NOTICE = "无法连接登陆服务器~";
    static constexpr const char* SERVER_LIST_FAILED_NOTICE = "请求服务器列表失败~";
    static constexpr const char* REG_FAILED_NOTICE = "注册失败~";
    static constexpr const char* CHANGE_PASS_FAILED_NOTICE = "修改失败~";
    static constexpr const char* LOGIN_PAGE = "00";
    static constexpr const char* SETTINGS_PAGE = "0108";

    GameClient();
    ~GameClient() override;
    GameClient(const GameClient&) = delete;
    GameClient& operator=(const GameClient&) = delete;

    // The current session's instance, made on first use.
    static GameClient& inst();

    // The command client, or null before the first `init`.
    net::client::KLClient* client();

    // Makes the command client and wires its listeners; later calls do nothing.
    void init(const std::string& ip, int port);
    // The listeners and links of the command client that its wiring leaves unconnected (none in a
    // sound build), as the start-up check names them: a client wired as init() wires one is
    // made to be looked at.
    std::vector<std::string> unconnectedLinks();
    void connect();

    // Account login: posts the values as param1, param2, ... to "auth.php".
    void requestLogin(const std::vector<std::string>& values);
    // Enters the server the server list copied into Constants.
    void requestEnterGame();
    void requestWriteRecentChannel(const std::string& serverId, const std::string& accountName);
    void requestCreateAccount(const std::string& accountName, const std::string& accountPass,
                              const std::string& mobile);
    // A success switches to the settings page; when the account is the remembered one, its new
    // password becomes the remembered password, so the next login uses it.
    void requestChangePass(const std::string& accountName, const std::string& oldPass, const std::string& newPass);

    // The connection events of the command client.
    void onConnection() override;
    void onConnectionLost(bool flag = false) override;
    void onDecodingError(const std::string& error) override;

    // Hands the channel platform the logout call-back below (every login reply does).
    void armLogoutCallback();
    // The channel's logout: the call-back clears itself, the command posts close, everything of
    // this login goes (Session::logout) and the login page comes back. The command client and
    // its wiring stay, and the next requestEnterGame sends a fresh command login.
    void logout();
    // Forgets the signature and drops the account posts in flight (Session::logout calls it).
    void forgetLogin();

    // True at start; the server list clears it while a server is being entered.
    bool isAutoConnected = true;

private:
    void postLogin(const std::vector<std::string>& values);
    void onLoginReply(const engine::net::HttpResult& result);
    void requestServerList(const std::string& openId);
    void onServerListReply(const engine::net::HttpResult& result);
    void onCreateAccountReply(const engine::net::HttpResult& result, const std::string& accountName,
                              const std::string& accountPass);
    void onChangePassReply(const engine::net::HttpResult& result, const std::string& accountName,
                           const std::string& newPass);
    static IChannelListView* channelListView();

    struct State;
    // Connects the listeners and links of the state's command client, the owner as its listener.
    static void wire(State& state, GameClient& owner);

    std::unique_ptr<State> _state;
};

}  // namespace client::game
