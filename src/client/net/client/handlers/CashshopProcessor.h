#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"

namespace client::net::client::listeners {
class ICashShopListener;
}

namespace client::net::client::handlers {

// The client side of server module 17.
class CashshopProcessor : public AbstractProcessor {
public:
    static constexpr int ACT_ROLE_RECRUIT = 1;
    static constexpr int ACT_CASHSHOP_OPEN = 2;
    static constexpr int ACT_BUY_ITEM = 3;
    static constexpr int ACT_RECRUIT_COOLDOWN = 4;
    static constexpr int ACT_OPEN_MYSTERY = 5;
    static constexpr int ACT_REFRESH_MYSTERY = 6;
    static constexpr int ACT_GAIN_MYSTERY = 7;
    static constexpr int UPDATE_MYSTERY = 8;

    CashshopProcessor();

    listeners::ICashShopListener* listener = nullptr;

    void requestRoleRecruit(int type);
    void requestBuyItem(int sn, int count);
    void requestRecruitCooldown();
    void requestOpenMystery();
    void requestRefreshMystery();
    void requestGainMystery(int id);

protected:
    void onInit() override;

private:
    void handleRoleRecruit(int actionId, const Json& data);
    void handleBuyItem(int actionId, const Json& data);
    void handleRecruitCooldown(int actionId, const Json& data);
    void handleOpenMystery(int actionId, const Json& data);
    void handleUpdateMystery(int actionId, const Json& data);
};

}  // namespace client::net::client::handlers
