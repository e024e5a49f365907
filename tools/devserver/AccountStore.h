#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/StateFile.h"

namespace devserver {

// The account service's accounts and recent-login records, in one JSON file in the server's
// state folder, rewritten whole (through a temporary file, flushed to disk before it replaces
// the old one) on every change. A change is answered Ok only once it is on disk; a save that
// fails takes the change back. Every text kept is checked first (isCleanText, bounded).
// Passwords are kept only as salted PBKDF2 hashes, which are computed outside the lock so a
// login does not hold up the others. Without a file, accounts live in memory for the run.
// Thread-safe: the server's workers share it.
class AccountStore {
public:
    using Json = nlohmann::ordered_json;

    static constexpr const char* FILE_NAME = "accounts.json";
    static constexpr int HASH_ITERATIONS = 100000;
    static constexpr std::size_t MAX_NAME_BYTES = 32;
    static constexpr std::size_t MAX_PASSWORD_BYTES = 64;
    static constexpr std::size_t MAX_CHANNEL_BYTES = 32;
    static constexpr std::size_t MAX_MOBILE_BYTES = 32;
    static constexpr std::size_t MAX_OPENID_BYTES = 64;
    // The servers an account's recent-login record keeps, the latest last.
    static constexpr std::size_t MAX_RECENT_SERVERS = 10;

    enum class Result { Ok, Exists, DbError, WrongPassword, NoAccount, BadParameter };
    struct Recent {
        int last = 0;
        std::vector<int> logined;  // oldest first
    };

    // Reads the file when there is one; a file that is not the store's JSON is set aside as
    // "accounts.json.bad" and the store starts empty.
    explicit AccountStore(const std::filesystem::path& stateDir = {});

    Result create(const std::string& name, const std::string& password, const std::string& channel,
                  const std::string& mobile);
    // The account's open id when the password is right; otherwise why not.
    std::optional<std::string> authenticate(const std::string& name, const std::string& password, Result& why) const;
    Result changePassword(const std::string& name, const std::string& oldPassword, const std::string& newPassword);
    // Ok, BadParameter for an open id that is no account's (or one the store would not keep),
    // DbError when it cannot be saved.
    Result recordLogin(const std::string& openId, int serverNumber);
    Recent recent(const std::string& openId) const;
    // The open id of an account name; none for a name the store does not hold.
    std::optional<std::string> openIdOf(const std::string& name) const;

private:
    struct Credentials {
        std::string openId, salt, hash;
        int iterations = HASH_ITERATIONS;
    };

    static bool validName(const std::string& name);
    static bool validPassword(const std::string& password);
    std::optional<Credentials> credentialsOf(const std::string& name) const;
    // Writes the store; false (and nothing left behind) when it could not.
    bool save() const;

    StateFile file_;
    mutable std::mutex mutex_;
    Json data_;
};

}  // namespace devserver
