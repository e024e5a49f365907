#pragma once

#include "client/net/client/listeners/ICashShopListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the cash-shop module: recruiting and purchases go to the cash shop's data, the
// secret shop's offers to the secret shop's. Holds no state.
class ModCashShop : public engine::core::Trackable, public net::client::listeners::ICashShopListener {
public:
    void onRecruitCooldown(std::shared_ptr<net::data::cashshop::RecruitInfoRes> data) override;
    void onRoleRecruit(std::shared_ptr<net::data::cashshop::RecruitRes> data) override;
    void onBuyItem(std::shared_ptr<net::data::cashshop::BuyItemRes> data) override;
    void onOpenMystery(std::shared_ptr<net::data::mystery::MysteryData> data) override;
    void updateMystery(std::shared_ptr<net::data::mystery::MysteryData> data) override;
};

}  // namespace client::game::mod
