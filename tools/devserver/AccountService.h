#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace devserver {

class AccountStore;
class DevServer;
class LoginSigner;

// The account service under "/account/" (the entrance configuration's "channel" base): login
// ("auth.php", param1 = account name, param2 = password), the server list
// ("server_status2.php"), registration ("reg.php"), password change ("change_pass.php") and
// the recent-login record ("recent_login.php"). A login reply is signed by the signer, which
// the game server checks at the command login.
//
// `servers` is the server list's "servers" object, keyed by entry number; each entry gets
// "ip", "port" and "base" naming the host the request came to, so the game server is this
// same server on whatever port it listens.
void registerAccountService(DevServer& server, std::shared_ptr<AccountStore> store,
                            std::shared_ptr<const LoginSigner> signer, nlohmann::ordered_json servers);

constexpr const char* ACCOUNT_BASE = "/account/";
// Makes every post to one script of the account service ("auth.php", ...) fail with a 500 reply.
void failAccountScript(DevServer& server, const std::string& script);

}  // namespace devserver
