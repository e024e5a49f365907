#pragma once

#include <string>
#include <vector>

#include "engine/codec/Json.h"

namespace client::ui::displays::login {

// The two sections of the server list, read from the account service's server-list reply:
// the servers entered recently (the last one first, then the others in the service's order)
// and every server, highest channel number first. A reply of the wrong shape reads as what
// can be used of it: a `servers` that is no object lists nothing, a `logined` that is no list
// names no earlier server, a `last_login` that is no number counts as 0.
class ChannelList {
public:
    using Json = engine::codec::Json;

    struct Entry {
        // The entry's key in `servers`, as a number.
        int channel = 0;
        // The server entry with `channel` added.
        Json server;
    };

    explicit ChannelList(const Json& reply);

    // The recent channel numbers as the list keeps them: the last login first, even when it is
    // 0 or names no server, then the earlier ones without its first occurrence.
    const std::vector<int>& recentOrder() const { return _recentOrder; }
    // The recent entries that name a listed server, in that order.
    const std::vector<Entry>& recent() const { return _recent; }
    const std::vector<Entry>& all() const { return _all; }

    // The badge picture of an entry: the first of the new, full, recommended and maintenance
    // flags that is set; empty when none is.
    static std::string badgeOf(const Json& server);
    // A flag or optional field counts when it is present and true in the JSON sense (not
    // false, 0, an empty text or null).
    static bool isSet(const Json& server, const char* key);

private:
    const Entry* find(int channel) const;

    std::vector<int> _recentOrder;
    std::vector<Entry> _recent;
    std::vector<Entry> _all;
};

}  // namespace client::ui::displays::login
