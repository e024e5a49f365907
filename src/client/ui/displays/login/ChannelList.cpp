/*
 * Turns a loosely typed JSON reply into two ordered server lists. The constructor does all the
 * work: it collects and sorts the listed servers, builds the order of recent numbers, then matches
 * those numbers against the collected servers. That last step needs the full list to be ready.
 * Numbers are accepted in several JSON forms through one helper, and unusable entries are skipped
 * instead of failing the whole reply. The static helpers read flags from a single server entry and
 * need no list.
 */
#include "client/ui/displays/login/ChannelList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace client::ui::displays::login {

namespace {

// A whole number, given as a number or as its decimal text; nothing for anything else.
std::optional<int> channelNumber(const ChannelList::Json& value) {
    if (value.is_number_integer()) {
        const auto n = value.get<long long>();
        // The range is checked before narrowing, so 3000000000 gives nothing instead of a wrapped
        // number.
        if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
        return static_cast<int>(n);
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // 5.0 is accepted as 5 and 5.5 is refused. The range test must come before the cast, which
        // is undefined for values an int cannot hold.
        if (d < INT32_MIN || d > INT32_MAX || d != std::floor(d)) return std::nullopt;
        return static_cast<int>(d);
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        int n = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
        // The parse must use up the whole text: "12" passes, while "12a" stops early and is
        // refused.
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
        return n;
    }
    return std::nullopt;
}

}  // namespace

ChannelList::ChannelList(const Json& reply) {
    // Leaves every list empty, including the recent order, which otherwise holds at least the last
    // login.
    if (!reply.is_object()) return;
    if (auto servers = reply.find("servers"); servers != reply.end() && servers->is_object()) {
        for (const auto& [key, server] : servers->items()) {
            // Object keys are text, so the key is wrapped as JSON to go through the same parser as
            // the other numbers.
            const std::optional<int> channel = channelNumber(Json(key));
            if (!channel || !server.is_object()) continue;
            // Works on a copy because the reply is const. Any channel field the server already has
            // is overwritten by the number from its key.
            Json entry = server;
            entry["channel"] = *channel;
            _all.push_back({*channel, std::move(entry)});
        }
        std::stable_sort(_all.begin(), _all.end(),
                         [](const Entry& a, const Entry& b) { return a.channel > b.channel; });
    }

    int lastLogin = 0;
    if (auto last = reply.find("last_login"); last != reply.end()) lastLogin = channelNumber(*last).value_or(0);
    if (auto logined = reply.find("logined"); logined != reply.end() && logined->is_array())
        for (const Json& value : *logined)
            if (std::optional<int> channel = channelNumber(value)) _recentOrder.push_back(*channel);
    // Only the first match is removed before the last login goes to the front: last login 5 with
    // 3, 5, 8 gives 5, 3, 8.
    if (auto first = std::find(_recentOrder.begin(), _recentOrder.end(), lastLogin); first != _recentOrder.end())
        _recentOrder.erase(first);
    _recentOrder.insert(_recentOrder.begin(), lastLogin);

    // A recent number that names no listed server gets no button; the ones after it move up.
    for (int channel : _recentOrder)
        if (const Entry* entry = find(channel)) _recent.push_back(*entry);
}

// The pointer refers into _all and holds only while that vector is unchanged; the constructor
// copies the entry at once.
const ChannelList::Entry* ChannelList::find(int channel) const {
    for (const Entry& entry : _all)
        if (entry.channel == channel) return &entry;
    return nullptr;
}

bool ChannelList::isSet(const Json& server, const char* key) {
    if (!server.is_object()) return false;
    const auto it = server.find(key);
    if (it == server.end()) return false;
    const Json& value = *it;
    if (value.is_null()) return false;
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    // Any text that is not empty counts as set, even "0" or "false". Arrays and objects reach the
    // last line and count as set even when empty.
    if (value.is_string()) return !value.get_ref<const std::string&>().empty();
    return true;
}

std::string ChannelList::badgeOf(const Json& server) {
    // The table's order is the priority: an entry with both baoman and weihu set gets the baoman
    // picture. A new flag must be placed by its rank.
    static constexpr std::pair<const char*, const char*> BADGES[] = {
        {"xinfu", "xin"}, {"baoman", "baoman"}, {"tuijian", "tuijian"}, {"weihu", "weihu"}};
    for (const auto& [flag, picture] : BADGES)
        if (isSet(server, flag)) return picture;
    return {};
}

}  // namespace client::ui::displays::login
