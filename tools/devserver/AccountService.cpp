/*
 * Translates form posts into AccountStore calls and the results into replies. The handlers share
 * ownership of the store and the signer, so both live as long as the handlers do. A refusal still
 * goes out with status 200, and the body tells the outcome: an err and msg object for a login, a
 * code digit for registration and password change, 1 or 0 for a recorded login. The server list is
 * built anew for each request.
 */
#include "devserver/AccountService.h"

#include <charconv>

#include "devserver/AccountStore.h"
#include "devserver/DevServer.h"
#include "devserver/LoginSigner.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;
using Result = AccountStore::Result;

// The codes of "reg.php" and "change_pass.php".
int codeOf(Result result) {
    // The switch has no default, so a compiler can warn when a new result is added without a code.
    // The return after it gives a value outside the enumeration the database error's code.
    switch (result) {
        case Result::Ok:
            return 0;
        case Result::Exists:
            return 1;
        case Result::DbError:
            return 2;
        case Result::WrongPassword:
            return 3;
        case Result::NoAccount:
            return 4;
        case Result::BadParameter:
            return 5;
    }
    return 2;
}

// Replies with JSON go through here too, so they carry the same text/html type as the plain
// digits.
Reply text(std::string body) { return Reply{200, std::move(body), "text/html; charset=utf-8", {}}; }
Reply json(const Json& body) { return text(body.dump()); }

Reply authError(int err, const char* msg) { return json({{"err", err}, {"msg", msg}}); }

// Falls back to the loopback address without a port when the header is missing, which portOf then
// reads as port 80.
std::string hostOf(const RecordedRequest& request) {
    std::string host = request.header("Host");
    return host.empty() ? "127.0.0.1" : host;
}

// Takes the digits after the last colon: "localhost:8080" gives 8080. With no colon, or nothing
// after it, from_chars leaves the preset 80 untouched.
int portOf(const std::string& host) {
    const auto colon = host.rfind(':');
    int port = 80;
    if (colon != std::string::npos) std::from_chars(host.data() + colon + 1, host.data() + host.size(), port);
    return port;
}

// Accepts a number only if it fills the whole text: "12" gives 12, while "12a", an empty text and
// a number too large for int give nothing.
std::optional<int> intOf(const std::string& text) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void registerAccountService(DevServer& server, std::shared_ptr<AccountStore> store,
                            std::shared_ptr<const LoginSigner> signer, Json servers) {
    const std::string base = ACCOUNT_BASE;
    server.setHandler(base + "auth.php", [store, signer](const RecordedRequest& r) {
        const std::string name = r.formValue("param1");
        const std::string password = r.formValue("param2");
        if (name.empty() || password.empty()) return authError(5, "参数错误");
        Result why = Result::Ok;
        const std::optional<std::string> openId = store->authenticate(name, password, why);
        // A missing account has its own code; every other reason is answered as a wrong password.
        if (!openId) return why == Result::NoAccount ? authError(2, "账号不存在") : authError(3, "密码错误");
        return json(signer->signedReply(*openId));
    });
    server.setHandler(base + "reg.php", [store](const RecordedRequest& r) {
        return text(std::to_string(codeOf(store->create(r.formValue("account_name"), r.formValue("account_pass"),
                                                        r.formValue("channel"), r.formValue("mobile")))));
    });
    server.setHandler(base + "change_pass.php", [store](const RecordedRequest& r) {
        return text(std::to_string(codeOf(
            store->changePassword(r.formValue("account_name"), r.formValue("old_pass"), r.formValue("new_pass")))));
    });
    server.setHandler(base + "recent_login.php", [store](const RecordedRequest& r) {
        const std::optional<int> number = intOf(r.formValue("server_id"));
        const std::string openId = r.formValue("openid");
        // A bad number or missing open id gets the same "0" as a login the store refuses.
        if (!number || openId.empty()) return text("0");
        return text(store->recordLogin(openId, *number) == Result::Ok ? "1" : "0");
    });
    server.setHandler(base + "server_status2.php", [store, servers](const RecordedRequest& r) {
        const std::string host = hostOf(r);
        const AccountStore::Recent recent = store->recent(r.formValue("openid"));
        // Works on a copy, so the captured list stays as it was given and requests do not see each
        // other's host. Anything but an object becomes an empty list.
        Json list = servers.is_object() ? servers : Json::object();
        for (auto& [number, entry] : list.items()) {
            entry["ip"] = "127.0.0.1";
            entry["port"] = portOf(host);
            entry["base"] = "http://" + host + "/";
        }
        Json logined = Json::array();
        for (int n : recent.logined) logined.push_back(n);
        return json({{"debuger", 0}, {"last_login", recent.last}, {"logined", logined}, {"servers", list}});
    });
}

// The path is joined as in registerAccountService, so the script must be the bare file name
// without a leading slash.
void failAccountScript(DevServer& server, const std::string& script) {
    server.setFault(std::string(ACCOUNT_BASE) + script, {Fault::Kind::Status500, 0});
}

}  // namespace devserver
