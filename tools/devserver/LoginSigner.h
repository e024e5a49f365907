#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace devserver {

// What ties the account service's login reply to the game server's command login: the reply
// carries the open id, the time and a signature over both under a key that only this server
// process holds (made at random when it starts), so a game server accepts only logins that
// the account service gave out.
class LoginSigner {
public:
    using Json = nlohmann::ordered_json;

    LoginSigner();

    // The account-login reply for the open id: err 0, msg, openid, time and sign.
    Json signedReply(const std::string& openId) const;
    // The open id of a login reply text this signer gave out; none for anything else.
    std::optional<std::string> verify(const std::string& replyText) const;

private:
    std::string signatureOf(const std::string& openId, long long time) const;

    std::string key_;
};

}  // namespace devserver
