#pragma once

#include <string>

#include "client/net/client/AbstractProcessor.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class IAccountListener;
}

namespace client::net::client::handlers {

// The account module (2): the version query, the command login, random names and creating
// the player.
class AccountProcessor : public AbstractProcessor {
public:
    static constexpr int ACT_VERSION = 1;
    static constexpr int ACT_LOGIN = 2;
    static constexpr int ACT_RANDOM_NAME = 3;
    static constexpr int ACT_CREATE_PLAYER = 4;
    static constexpr int ACT_CREATE_ACCOUNT = 5;
    static constexpr int ACT_CHANGE_PASS = 6;

    static constexpr int CONST_LOGIN_OK = 1001;
    static constexpr int CONST_LOGIN_ERROR = 1002;
    static constexpr int CONST_LOGIN_CREATE_PLAYER = 1003;
    static constexpr int CONST_CREATE_OK = 2001;
    static constexpr int CONST_CREATE_ERROR = 2002;

    AccountProcessor();

    // Set once by the game core, which outlives the command client.
    Link<listeners::IAccountListener> listener{links_, "AccountProcessor::listener"};

    void requestVersion();
    // A missing account name (a channel SDK's login) goes as null, as does the promotion.
    void requestLogin(const data::String& account, int serverId, const std::string& signature,
                      const data::String& promotion, const Json& extra);
    void requestRandomName(const std::string& gender = "m");
    void requestCreatePlayer(int roleId, const std::string& name, const std::string& invCode = "");

protected:
    void onInit() override;

private:
    void handleVersion(int actionId, const Json& data);
    void handleRandomName(int actionId, const Json& data);
};

}  // namespace client::net::client::handlers
