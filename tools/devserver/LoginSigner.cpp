#include "devserver/LoginSigner.h"

#include <chrono>

#include "devserver/Secrets.h"

namespace devserver {

LoginSigner::LoginSigner(Clock clock) : key_(Secrets::randomHex(32)), clock_(std::move(clock)) {}

std::int64_t LoginSigner::now() const {
    if (clock_) return clock_();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string LoginSigner::signatureOf(const std::string& openId, long long time, const std::string& nonce) const {
    return Secrets::hmac(key_, openId + "|" + std::to_string(time) + "|" + nonce);
}

LoginSigner::Json LoginSigner::signedReply(const std::string& openId) const {
    const long long time = now();
    Json reply = Json::object();
    reply["err"] = 0;
    reply["msg"] = "";
    reply["openid"] = openId;
    reply["time"] = time;
    // Two logins within a second get replies of their own, each taken once.
    reply["nonce"] = Secrets::randomHex(8);
    reply["sign"] = signatureOf(openId, time, reply["nonce"]);
    return reply;
}

std::optional<std::string> LoginSigner::verify(const std::string& replyText) const { return check(replyText, false); }

std::optional<std::string> LoginSigner::take(const std::string& replyText) const { return check(replyText, true); }

std::optional<std::string> LoginSigner::check(const std::string& replyText, bool taking) const {
    const Json reply = Json::parse(replyText, nullptr, false);
    if (!reply.is_object()) return std::nullopt;
    const auto openId = reply.find("openid");
    const auto time = reply.find("time");
    const auto sign = reply.find("sign");
    const auto nonce = reply.find("nonce");
    if (openId == reply.end() || !openId->is_string() || time == reply.end() || !time->is_number_integer() ||
        sign == reply.end() || !sign->is_string() || nonce == reply.end() || !nonce->is_string())
        return std::nullopt;
    const std::string id = openId->get<std::string>();
    const std::int64_t signedAt = time->get<std::int64_t>();
    const std::string signature = sign->get<std::string>();
    if (!Secrets::sameText(signatureOf(id, signedAt, nonce->get<std::string>()), signature)) return std::nullopt;
    const std::int64_t at = now();
    // A minute of the other way too, for a clock that stepped back.
    if (signedAt < at - WINDOW_S || signedAt > at + 60) return std::nullopt;
    std::lock_guard lock(mutex_);
    for (auto it = taken_.begin(); it != taken_.end();)
        it = it->second < at - WINDOW_S ? taken_.erase(it) : std::next(it);
    if (taking ? !taken_.emplace(signature, signedAt).second : taken_.count(signature) != 0) return std::nullopt;
    return id;
}

}  // namespace devserver
