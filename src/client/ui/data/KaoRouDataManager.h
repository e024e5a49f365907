#pragma once

#include <optional>

#include "client/ui/data/crew/FishingPick.h"

namespace client::ui::data {

class KaoRouDataManager;

// The data centre's fishing model.
KaoRouDataManager& kaorouData();

// Fishing for potential: the crew member chosen for fishing, kept for the run (the crew picker
// in its fishing mode sets it, nothing clears it), and the fishing requests of the hub's
// fishing pages. The replies reach the pages by their keys ("kaorouDianCanRes", ...).
class KaoRouDataManager {
public:
    // The bait choices a day that cost nothing, and the top bait's gold price.
    static constexpr int TOTAL_FREE_COUNT = 4;
    static constexpr int NIUPAI_PRICE = 100;
    // The coupon exchange's two offers: coupons spent and training items got.
    static constexpr int YOUHUIQUAN_NUM_5 = 5;
    static constexpr int JUANZHOU_NUM_10 = 10;
    static constexpr int YOUHUIQUAN_NUM_50 = 50;
    static constexpr int JUANZHOU_NUM_100 = 100;
    // The item the coupons buy: the crew training item.
    static constexpr int JUANZHOU_ITEM = 25070001;

    // The member chosen for fishing; none until the picker sets one.
    std::optional<crew::FishingPick> dianCanData;

    // The coupons an offer (0 or 1) costs and the items it brings.
    static int couponsOf(int offer) { return offer == 0 ? YOUHUIQUAN_NUM_5 : YOUHUIQUAN_NUM_50; }
    static int itemsOf(int offer) { return offer == 0 ? JUANZHOU_NUM_10 : JUANZHOU_NUM_100; }
    // The notice of an offer the coupons do not reach.
    static const char* shortageNotice(int offer) { return offer == 0 ? "优惠券不足5个！" : "优惠券不足50个！"; }

    // The fishing state; a bait choice (1: the top bait); a fishing trip of the member; a
    // coupon exchange of an offer.
    void requestQuery();
    void requestDianCanQuery(int isAverage);
    void requestKaiChiQuery(int roleId);
    void requestDuiHuanQuery(int type);
};

}  // namespace client::ui::data
