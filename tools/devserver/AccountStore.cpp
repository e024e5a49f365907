/*
 * Keeps the accounts and the recent logins in one JSON document in memory and writes all of it to
 * a file after each change. One mutex guards the document. Passwords are hashed outside the lock,
 * so a slow hash does not hold up other requests; what was read before hashing must therefore be
 * checked again under the lock. A change that cannot be saved is taken back, so memory does not
 * run ahead of the file.
 */
#include "devserver/AccountStore.h"

#include <algorithm>
#include <system_error>

#include "devserver/CleanText.h"
#include "devserver/Secrets.h"

namespace devserver {

namespace {

// Both members are present from the start, because the const methods index them directly and
// nlohmann's const operator[] needs an existing key.
AccountStore::Json emptyStore() {
    return {{"accounts", AccountStore::Json::object()}, {"recent", AccountStore::Json::object()}};
}

// Tests for each key before indexing it, as the const operator[] requires. The entries inside are
// not checked here, so the methods that read them look at their type themselves.
bool wellFormed(const AccountStore::Json& data) {
    return data.is_object() && data.contains("accounts") && data["accounts"].is_object() && data.contains("recent") &&
           data["recent"].is_object();
}

}  // namespace

// Starts with an empty store when nothing can be read. A document of the wrong shape is set aside
// and not loaded, and the store starts empty as well.
AccountStore::AccountStore(const std::filesystem::path& stateDir) : file_(stateDir, FILE_NAME), data_(emptyStore()) {
    std::optional<Json> read = file_.read();
    if (!read) return;
    if (wellFormed(*read)) {
        data_ = std::move(*read);
        return;
    }
    file_.setAside();
}

bool AccountStore::validName(const std::string& name) { return !name.empty() && isCleanText(name, MAX_NAME_BYTES); }

// The limit counts bytes, not characters, so a password in Chinese reaches it with fewer
// characters.
bool AccountStore::validPassword(const std::string& password) {
    return !password.empty() && password.size() <= MAX_PASSWORD_BYTES;
}

AccountStore::Result AccountStore::create(const std::string& name, const std::string& password,
                                          const std::string& channel, const std::string& mobile) {
    if (!validName(name) || !validPassword(password) || !isCleanText(channel, MAX_CHANNEL_BYTES) ||
        !isCleanText(mobile, MAX_MOBILE_BYTES))
        return Result::BadParameter;
    const std::string salt = Secrets::randomHex(16);
    const std::string hash = Secrets::passwordHash(password, salt, HASH_ITERATIONS);
    std::lock_guard lock(mutex_);
    Json& accounts = data_["accounts"];
    // The test and the insertion happen under one lock, so of two requests for the same name only
    // one can succeed.
    if (accounts.contains(name)) return Result::Exists;
    accounts[name] = {{"openid", Secrets::randomHex(12)},
                      {"salt", salt},
                      {"iterations", HASH_ITERATIONS},
                      {"hash", hash},
                      {"channel", channel},
                      {"mobile", mobile}};
    if (save()) return Result::Ok;
    // Removes the entry again, or the name would count as taken although the file does not have
    // it.
    accounts.erase(name);
    return Result::DbError;
}

// Returns copies, so the caller can hash without holding the lock. It takes the mutex itself and
// must not be called while that is held, since a std::mutex cannot be locked twice by one thread.
std::optional<AccountStore::Credentials> AccountStore::credentialsOf(const std::string& name) const {
    std::lock_guard lock(mutex_);
    const Json& accounts = data_["accounts"];
    const auto it = accounts.find(name);
    if (it == accounts.end() || !it->is_object()) return std::nullopt;
    return Credentials{it->value("openid", ""), it->value("salt", ""), it->value("hash", ""),
                       it->value("iterations", HASH_ITERATIONS)};
}

std::optional<std::string> AccountStore::openIdOf(const std::string& name) const {
    const std::optional<Credentials> account = credentialsOf(name);
    // An account stored without an open id counts as having none, not as having an empty one.
    if (!account || account->openId.empty()) return std::nullopt;
    return account->openId;
}

std::optional<std::string> AccountStore::authenticate(const std::string& name, const std::string& password,
                                                      Result& why) const {
    const std::optional<Credentials> account = credentialsOf(name);
    if (!account) {
        why = Result::NoAccount;
        return std::nullopt;
    }
    // Hashes with the salt and the iteration count stored for this account, so accounts made with
    // another count can still log in after HASH_ITERATIONS changes.
    if (!Secrets::sameText(Secrets::passwordHash(password, account->salt, account->iterations), account->hash)) {
        why = Result::WrongPassword;
        return std::nullopt;
    }
    why = Result::Ok;
    return account->openId;
}

AccountStore::Result AccountStore::changePassword(const std::string& name, const std::string& oldPassword,
                                                  const std::string& newPassword) {
    // The old password is not checked for form: one that breaks the limits simply fails the hash
    // comparison below.
    if (!validName(name) || !validPassword(newPassword)) return Result::BadParameter;
    const std::optional<Credentials> account = credentialsOf(name);
    if (!account) return Result::NoAccount;
    if (!Secrets::sameText(Secrets::passwordHash(oldPassword, account->salt, account->iterations), account->hash))
        return Result::WrongPassword;
    // Each change draws a new salt, so the stored hash differs even if the same password is set
    // again.
    const std::string salt = Secrets::randomHex(16);
    const std::string hash = Secrets::passwordHash(newPassword, salt, HASH_ITERATIONS);
    std::lock_guard lock(mutex_);
    Json& accounts = data_["accounts"];
    // Looks the account up again, because the lock was free while the passwords were hashed and
    // the earlier copy may be out of date.
    const auto it = accounts.find(name);
    if (it == accounts.end()) return Result::NoAccount;
    // Changed by another request since the old password was checked: that one is no longer known right.
    if (it->value("hash", "") != account->hash) return Result::WrongPassword;
    // Copied before the three fields change, so a failed save can put back the old salt, count and
    // hash together.
    const Json before = *it;
    (*it)["salt"] = salt;
    (*it)["iterations"] = HASH_ITERATIONS;
    (*it)["hash"] = hash;
    if (save()) return Result::Ok;
    *it = before;
    return Result::DbError;
}

AccountStore::Result AccountStore::recordLogin(const std::string& openId, int serverNumber) {
    if (openId.empty() || !isCleanText(openId, MAX_OPENID_BYTES)) return Result::BadParameter;
    std::lock_guard lock(mutex_);
    // Only an account's own open id is kept: posts of made-up ids would grow the file.
    const Json& accounts = data_["accounts"];
    if (std::none_of(accounts.begin(), accounts.end(),
                     [&](const Json& a) { return a.is_object() && a.value("openid", "") == openId; }))
        return Result::BadParameter;
    Json& recent = data_["recent"];
    const auto found = recent.find(openId);
    // Must be taken before the next statement, because recent[openId] creates a missing entry and
    // would hide whether there was one.
    const std::optional<Json> before = found == recent.end() ? std::nullopt : std::optional<Json>(*found);
    Json& entry = recent[openId];
    if (!entry.is_object()) entry = {{"last", 0}, {"logined", Json::array()}};
    entry["last"] = serverNumber;
    Json& logined = entry["logined"];
    // Moves a known server to the end, so the list runs from oldest to newest without duplicates:
    // a login to 2 turns [1, 2, 3] into [1, 3, 2]. The loop stops after the erase, which
    // invalidates the iterator; one match is enough, as each login leaves at most one.
    for (auto it = logined.begin(); it != logined.end(); ++it) {
        if (*it == serverNumber) {
            logined.erase(it);
            break;
        }
    }
    // The newest goes in last, so trimming from the front drops the servers used longest ago.
    logined.push_back(serverNumber);
    while (logined.size() > MAX_RECENT_SERVERS) logined.erase(logined.begin());
    if (save()) return Result::Ok;
    // Undoes the change after a failed save: an earlier entry gets its old content back, a new one
    // is removed.
    if (before)
        entry = *before;
    else
        recent.erase(openId);
    return Result::DbError;
}

AccountStore::Recent AccountStore::recent(const std::string& openId) const {
    std::lock_guard lock(mutex_);
    Recent out;
    const Json& recent = data_["recent"];
    const auto it = recent.find(openId);
    // An unknown open id, or an entry that is not an object, gives the default result and no
    // error.
    if (it == recent.end() || !it->is_object()) return out;
    out.last = it->value("last", 0);
    for (const Json& n : it->value("logined", Json::array()))
        if (n.is_number_integer()) out.logined.push_back(n.get<int>());
    return out;
}

// Does not lock; the methods that change the document call it while they hold the mutex, so the
// content cannot change during the write.
bool AccountStore::save() const { return file_.write(data_); }

}  // namespace devserver
