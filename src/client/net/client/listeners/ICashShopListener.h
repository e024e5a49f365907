#pragma once

#include <memory>

namespace client::net::data::cashshop {
class BuyItemRes;
class RecruitInfoRes;
class RecruitRes;
}  // namespace client::net::data::cashshop
namespace client::net::data::mystery {
class MysteryData;
}  // namespace client::net::data::mystery

namespace client::net::client::listeners {

// The replies of module 17. Records are fresh per packet; a listener may keep them.
class ICashShopListener {
public:
    virtual ~ICashShopListener() = default;
    // Recruiting cool-downs (action 4).
    virtual void onRecruitCooldown(std::shared_ptr<data::cashshop::RecruitInfoRes> data) = 0;
    // Recruiting outcome (action 1).
    virtual void onRoleRecruit(std::shared_ptr<data::cashshop::RecruitRes> data) = 0;
    // Purchase outcome (action 3).
    virtual void onBuyItem(std::shared_ptr<data::cashshop::BuyItemRes> data) = 0;
    // Secret-shop goods (action 5).
    virtual void onOpenMystery(std::shared_ptr<data::mystery::MysteryData> data) = 0;
    // Secret-shop goods changed (action 8).
    virtual void updateMystery(std::shared_ptr<data::mystery::MysteryData> data) = 0;
};

}  // namespace client::net::client::listeners
