#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

namespace devserver::world {

// The replies to one player's latest commands, by the command's name (its token, module, action
// and the client's `ts`), so that a resend is answered with its first reply. A reply is kept for
// KEEP_MS, however many commands come after it; only a player who sends more than MAX_BYTES of
// replies within that time loses his oldest ones early.
class RecentReplies {
public:
    // A client tries a command four times (three retries of a failed post), each try given 30 s:
    // its last resend reaches the world within two minutes of the first try. A minute more for a
    // server that was slow to answer the first.
    static constexpr std::int64_t KEEP_MS = 3 * 60 * 1000;
    // Some thousands of ordinary replies; a player's whole state is some tens of kilobytes.
    static constexpr std::size_t MAX_BYTES = std::size_t{2} << 20;

    // The first reply to a command of that name and data, or null; forgets the expired replies.
    const std::string* find(const std::string& name, const std::string& data, std::int64_t nowMs);
    void remember(std::string name, std::string data, std::string body, std::int64_t nowMs);
    // Forgets the oldest reply; false when none is kept.
    bool dropOldest();
    void clear();
    // What the kept replies take, their names, data and bodies.
    std::size_t bytes() const { return bytes_; }

private:
    struct Kept {
        std::string body;
        std::int64_t atMs = 0;
    };
    // The name and the form's "data" together: a command of the same name with other data is new.
    static std::string keyOf(const std::string& name, const std::string& data);
    static std::size_t sizeOf(const std::string& key, const Kept& kept);
    void forgetExpired(std::int64_t nowMs);

    std::unordered_map<std::string, Kept> byKey_;
    std::deque<std::string> order_;  // the keys, oldest first
    std::size_t bytes_ = 0;
};

}  // namespace devserver::world
