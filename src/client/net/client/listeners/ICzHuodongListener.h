#pragma once

#include <memory>

namespace client::net::data::huodong::cz {
class ConsumeHuodongGainRes;
class ConsumeHuodongQueryRes;
class ConsumeRankList;
class CzHuodongGainRes;
class CzHuodongQueryRes;
class InvPrizeQueryRes;
class MonthCardHuodongGainRes;
class MonthCardHuodongQueryRes;
}  // namespace client::net::data::huodong::cz

namespace client::net::client::listeners {

// The replies of module 28. Records are fresh per packet; a listener may keep them.
class ICzHuodongListener {
public:
    virtual ~ICzHuodongListener() = default;
    // Recharge-gift activities (action 1).
    virtual void onQueryResult(std::shared_ptr<data::huodong::cz::CzHuodongQueryRes> data) = 0;
    // Recharge gift claimed (action 2).
    virtual void onGainResult(std::shared_ptr<data::huodong::cz::CzHuodongGainRes> data) = 0;
    // Spending-rebate state (action 11).
    virtual void onQueryConsumeHuodongRes(std::shared_ptr<data::huodong::cz::ConsumeHuodongQueryRes> data) = 0;
    // Spending rebate claimed (action 12).
    virtual void onGainGainConsumeAmountPrizeRes(std::shared_ptr<data::huodong::cz::ConsumeHuodongGainRes> data) = 0;
    // Spending ranking (action 13).
    virtual void onQueryConsumeRankListRes(std::shared_ptr<data::huodong::cz::ConsumeRankList> data) = 0;
    // Spending-ranking prize (action 14).
    virtual void onGainConsumeRankPrizeRes(std::shared_ptr<data::huodong::cz::ConsumeHuodongGainRes> data) = 0;
    // Month-card state, also after buying one (action 21 and 22).
    virtual void onQueryMonthCardHuodongRes(std::shared_ptr<data::huodong::cz::MonthCardHuodongQueryRes> data) = 0;
    // Month-card daily prize claimed (action 23).
    virtual void onGainGainMonthCardPrizeRes(std::shared_ptr<data::huodong::cz::MonthCardHuodongGainRes> data) = 0;
    // Invitation prizes (action 31).
    virtual void onQueryInvPrize(std::shared_ptr<data::huodong::cz::InvPrizeQueryRes> data) = 0;
    // Invitation prize claimed (action 32).
    virtual void onGainInvPrize(std::shared_ptr<data::huodong::cz::ConsumeHuodongGainRes> data) = 0;
};

}  // namespace client::net::client::listeners
