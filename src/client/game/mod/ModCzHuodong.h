#pragma once

#include "client/net/client/listeners/ICzHuodongListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the recharge-activity module: the recharge rebate goes to its data; the
// spending rebate, month card and invitation prizes go to the activity hub's cells under their
// keys; the spending ranking is traced only. Holds no state.
class ModCzHuodong : public engine::core::Trackable, public net::client::listeners::ICzHuodongListener {
public:
    void onQueryResult(std::shared_ptr<net::data::huodong::cz::CzHuodongQueryRes> data) override;
    void onGainResult(std::shared_ptr<net::data::huodong::cz::CzHuodongGainRes> data) override;
    void onQueryConsumeHuodongRes(std::shared_ptr<net::data::huodong::cz::ConsumeHuodongQueryRes> data) override;
    void onGainGainConsumeAmountPrizeRes(std::shared_ptr<net::data::huodong::cz::ConsumeHuodongGainRes> data) override;
    void onQueryConsumeRankListRes(std::shared_ptr<net::data::huodong::cz::ConsumeRankList> data) override;
    void onGainConsumeRankPrizeRes(std::shared_ptr<net::data::huodong::cz::ConsumeHuodongGainRes> data) override;
    void onQueryMonthCardHuodongRes(std::shared_ptr<net::data::huodong::cz::MonthCardHuodongQueryRes> data) override;
    void onGainGainMonthCardPrizeRes(std::shared_ptr<net::data::huodong::cz::MonthCardHuodongGainRes> data) override;
    void onQueryInvPrize(std::shared_ptr<net::data::huodong::cz::InvPrizeQueryRes> data) override;
    void onGainInvPrize(std::shared_ptr<net::data::huodong::cz::ConsumeHuodongGainRes> data) override;
};

}  // namespace client::game::mod
