#pragma once

#include <memory>
#include <vector>

#include "client/net/data/mystery/MysteryGoodItem.h"
#include "client/ui/kit/UiKey.h"

namespace client::net::data::mystery {
class MysteryData;
}  // namespace client::net::data::mystery

namespace client::ui::data {

// The secret shop's data: its three commands of the cash-shop module, the last offer the
// server sent (kept for the run, with the moment it arrived, which the refresh countdown counts
// from) and the goods list. Every offer, asked or pushed, shows the secret shop. The secret shop
// registers in src/client/compose/SecretShop.cpp.
class CorvasseDataManager {
public:
    static constexpr int lingpaiId = 24000091;  // the refresh token
    static constexpr int tuzhiId = 24000090;    // the engraving drawing
    static constexpr const char* CORVASSE_PAGE = "0902";
    // Every offer, for the secret shop while it is on stage.
    static constexpr kit::UiKey<net::data::mystery::MysteryData> MYSTERY_DATA{"MysteryData"};

    CorvasseDataManager();
    ~CorvasseDataManager();
    CorvasseDataManager(const CorvasseDataManager&) = delete;
    CorvasseDataManager& operator=(const CorvasseDataManager&) = delete;

    void requestOpenMystery();
    // The server spends a token first, gold otherwise, and pushes the new offer.
    void requestRefreshMystery();
    // The server pushes the new offer.
    void requestGainMystery(int id);

    // The open reply and every push alike: kept, and shown on the secret shop.
    void onOpenMystery(std::shared_ptr<net::data::mystery::MysteryData> res);

    // One row per good, in the offer's order.
    static std::vector<net::data::mystery::MysteryGoodItem> getShenMiShangDaiListData(
        const net::data::mystery::MysteryData& offer);

    std::shared_ptr<net::data::mystery::MysteryData> data;
    // The app's running clock (ms) when the last offer arrived.
    int arenTime = 0;
};

}  // namespace client::ui::data
