#pragma once

#include <memory>

#include "client/ui/data/VipDataManager.h"
#include "engine/core/Connection.h"

namespace client::ui::displays::chongzhi {

// The way from a chosen recharge tier to paying it: the order query for its price, then, on
// the own channel, the payment centre when the price is above the player's platform coins,
// else the recharge confirm page. On a channel build the order goes to the channel's payment
// and nothing opens here. The holder keeps the query's continuation: it dies with the holder,
// and a newer tap replaces an older one.
class ChongZhiRoad {
public:
    using Entry = data::VipDataManager::Entry;

    // A tap on a tier row: the first-recharge doubling window for a player who never
    // recharged and tapped a tier other than the richest, else the order query.
    void onTier(const Entry& tier);
    // The order query for the price; `opened` runs after the continuation opened its page.
    void pay(int value, int zengsong, std::function<void()> opened = {});
    bool waiting() const { return _query.connected(); }

private:
    engine::core::Connection _query;
};

}  // namespace client::ui::displays::chongzhi
