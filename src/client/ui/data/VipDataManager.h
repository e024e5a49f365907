#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/net/HttpRequest.h"

namespace engine::net {
struct HttpResult;
}  // namespace engine::net

namespace client::ui::data {

// The VIP and gift side of the shop: for now, redeeming a gift code at the account service.
class VipDataManager {
public:
    static constexpr const char* FAILED_NOTICE = "兑换失败";
    static constexpr const char* UNKNOWN_PREFIX = "领取物品未知:";
    static constexpr int GIFT_PACK_KIND = 23;

    VipDataManager();
    ~VipDataManager();
    VipDataManager(const VipDataManager&) = delete;
    VipDataManager& operator=(const VipDataManager&) = delete;

    // Posts the code to the account service with the player's id and the server's channel.
    // Each call is one redemption; replies are handled in the order they arrive.
    void requestCDKey(const std::string& code);
    std::size_t pendingCDKeys() const { return _cdKeys.size(); }

private:
    void onCDKeyResult(const engine::net::HttpResult& result);

    std::uint64_t _nextId = 0;
    std::map<std::uint64_t, engine::net::HttpRequest> _cdKeys;  // the redemptions in flight
};

}  // namespace client::ui::data
