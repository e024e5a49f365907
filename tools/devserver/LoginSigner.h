#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace devserver {

// What ties the account service's login reply to the game server's command login: the reply
// carries the open id, the time and a signature over both under a key that only this server
// process holds (made at random when it starts), so a game server accepts only logins that
// the account service gave out. A reply is taken once, within WINDOW_S of its time: a copied
// reply cannot sign anybody in again later, nor push the session it started out.
class LoginSigner {
public:
    using Json = nlohmann::ordered_json;
    // Seconds since 1970.
    using Clock = std::function<std::int64_t()>;

    // How long after it was given out a login reply still signs in: the time a player may
    // spend on the server list before he enters.
    static constexpr std::int64_t WINDOW_S = 600;

    explicit LoginSigner(Clock clock = {});

    // The account-login reply for the open id: err 0, msg, openid, time, nonce and sign.
    Json signedReply(const std::string& openId) const;
    // The open id of a login reply text this signer gave out, within its window and not taken
    // before; none for anything else.
    std::optional<std::string> verify(const std::string& replyText) const;
    // The same, and takes the reply: it signs in no one after this.
    std::optional<std::string> take(const std::string& replyText) const;

private:
    std::string signatureOf(const std::string& openId, long long time, const std::string& nonce) const;
    std::optional<std::string> check(const std::string& replyText, bool taking) const;
    std::int64_t now() const;

    std::string key_;
    Clock clock_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, std::int64_t> taken_;  // signature -> its time, while in its window
};

}  // namespace devserver
