#include "devserver/AccountStore.h"

#include <algorithm>
#include <system_error>

#include "devserver/Secrets.h"

namespace devserver {

namespace {

AccountStore::Json emptyStore() {
    return {{"accounts", AccountStore::Json::object()}, {"recent", AccountStore::Json::object()}};
}

bool wellFormed(const AccountStore::Json& data) {
    return data.is_object() && data.contains("accounts") && data["accounts"].is_object() && data.contains("recent") &&
           data["recent"].is_object();
}

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& stateDir)
    : file_(stateDir, FILE_NAME), data_(emptyStore()) {
    std::optional<Json> read = file_.read();
    if (!read) return;
    if (wellFormed(*read)) {
        data_ = std::move(*read);
        return;
    }
    file_.setAside();
}

bool AccountStore::validName(const std::string& name) {
    if (name.empty() || name.size() > MAX_NAME_BYTES) return false;
    return std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

bool AccountStore::validPassword(const std::string& password) {
    return !password.empty() && password.size() <= MAX_PASSWORD_BYTES;
}

AccountStore::Result AccountStore::create(const std::string& name, const std::string& password,
                                          const std::string& channel, const std::string& mobile) {
    if (!validName(name) || !validPassword(password)) return Result::BadParameter;
    std::lock_guard lock(mutex_);
    Json& accounts = data_["accounts"];
    if (accounts.contains(name)) return Result::Exists;
    const std::string salt = Secrets::randomHex(16);
    accounts[name] = {{"openid", Secrets::randomHex(12)},
                      {"salt", salt},
                      {"iterations", HASH_ITERATIONS},
                      {"hash", Secrets::passwordHash(password, salt, HASH_ITERATIONS)},
                      {"channel", channel},
                      {"mobile", mobile}};
    if (save()) return Result::Ok;
    accounts.erase(name);
    return Result::DbError;
}

std::optional<std::string> AccountStore::authenticate(const std::string& name, const std::string& password,
                                                      Result& why) const {
    std::lock_guard lock(mutex_);
    const Json& accounts = data_["accounts"];
    const auto it = accounts.find(name);
    if (it == accounts.end()) {
        why = Result::NoAccount;
        return std::nullopt;
    }
    const std::string hash =
        Secrets::passwordHash(password, it->value("salt", ""), it->value("iterations", HASH_ITERATIONS));
    if (!Secrets::sameText(hash, it->value("hash", ""))) {
        why = Result::WrongPassword;
        return std::nullopt;
    }
    why = Result::Ok;
    return it->value("openid", "");
}

AccountStore::Result AccountStore::changePassword(const std::string& name, const std::string& oldPassword,
                                                  const std::string& newPassword) {
    if (!validName(name) || !validPassword(newPassword)) return Result::BadParameter;
    Result why = Result::Ok;
    if (!authenticate(name, oldPassword, why)) return why;
    std::lock_guard lock(mutex_);
    Json& account = data_["accounts"][name];
    const Json before = account;
    const std::string salt = Secrets::randomHex(16);
    account["salt"] = salt;
    account["iterations"] = HASH_ITERATIONS;
    account["hash"] = Secrets::passwordHash(newPassword, salt, HASH_ITERATIONS);
    if (save()) return Result::Ok;
    account = before;
    return Result::DbError;
}

void AccountStore::recordLogin(const std::string& openId, int serverNumber) {
    std::lock_guard lock(mutex_);
    Json& entry = data_["recent"][openId];
    if (!entry.is_object()) entry = {{"last", 0}, {"logined", Json::array()}};
    entry["last"] = serverNumber;
    Json& logined = entry["logined"];
    for (auto it = logined.begin(); it != logined.end(); ++it) {
        if (*it == serverNumber) {
            logined.erase(it);
            break;
        }
    }
    logined.push_back(serverNumber);
    save();
}

AccountStore::Recent AccountStore::recent(const std::string& openId) const {
    std::lock_guard lock(mutex_);
    Recent out;
    const Json& recent = data_["recent"];
    const auto it = recent.find(openId);
    if (it == recent.end() || !it->is_object()) return out;
    out.last = it->value("last", 0);
    for (const Json& n : it->value("logined", Json::array()))
        if (n.is_number_integer()) out.logined.push_back(n.get<int>());
    return out;
}

bool AccountStore::save() const { return file_.write(data_); }

}  // namespace devserver
