/*
 * Declares the shop's requests and the link to the listener that hears the replies. Both the shop
 * and its secret shop part share this one module number, so their actions must not overlap.
 */
#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class ICashShopListener;
}

namespace client::net::client::handlers {

// The cash shop (17): recruiting, buying articles, recruit cool-downs and the secret shop.
class CashshopProcessor : public AbstractProcessor {
public:
    static constexpr int ACT_ROLE_RECRUIT = 1;
    static constexpr int ACT_CASHSHOP_OPEN = 2;
    static constexpr int ACT_BUY_ITEM = 3;
    static constexpr int ACT_RECRUIT_COOLDOWN = 4;
    static constexpr int ACT_OPEN_MYSTERY = 5;
    static constexpr int ACT_REFRESH_MYSTERY = 6;
    static constexpr int ACT_GAIN_MYSTERY = 7;
    // Lacks the ACT_ prefix of its neighbours but belongs to the same number range, so 8 is taken.
    static constexpr int UPDATE_MYSTERY = 8;

    CashshopProcessor();

    Link<listeners::ICashShopListener> listener{links_, "CashshopProcessor::listener"};

    void requestRoleRecruit(int type);
    // Both arguments are ints: the article's sn goes first, then the count.
    void requestBuyItem(int sn, int count);
    void requestRecruitCooldown();
    void requestOpenMystery();
    void requestRefreshMystery();
    void requestGainMystery(int id);

protected:
    void onInit() override;
};

}  // namespace client::net::client::handlers
