#include "devserver/LoginSigner.h"

#include <chrono>

#include "devserver/Secrets.h"

namespace devserver {

LoginSigner::LoginSigner() : key_(Secrets::randomHex(32)) {}

std::string LoginSigner::signatureOf(const std::string& openId, long long time) const {
    return Secrets::hmac(key_, openId + "|" + std::to_string(time));
}

LoginSigner::Json LoginSigner::signedReply(const std::string& openId) const {
    const long long time =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    Json reply = Json::object();
    reply["err"] = 0;
    reply["msg"] = "";
    reply["openid"] = openId;
    reply["time"] = time;
    reply["sign"] = signatureOf(openId, time);
    return reply;
}

std::optional<std::string> LoginSigner::verify(const std::string& replyText) const {
    const Json reply = Json::parse(replyText, nullptr, false);
    if (!reply.is_object()) return std::nullopt;
    const auto openId = reply.find("openid");
    const auto time = reply.find("time");
    const auto sign = reply.find("sign");
    if (openId == reply.end() || !openId->is_string() || time == reply.end() || !time->is_number_integer() ||
        sign == reply.end() || !sign->is_string())
        return std::nullopt;
    const std::string id = openId->get<std::string>();
    if (!Secrets::sameText(signatureOf(id, time->get<long long>()), sign->get<std::string>())) return std::nullopt;
    return id;
}

}  // namespace devserver
