/*
 * Declares the client end of the recharge activities as a set of action numbers, request methods
 * and one listener link on top of AbstractProcessor. The numbers tell the activities apart inside
 * the module and fall into four blocks: 1 to 2, 11 to 14, 21 to 23 and 31 to 33.
 */
#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
// A forward declaration is enough for the link below; a source that routes to the listener's
// methods needs the full interface, since it takes their addresses.
class ICzHuodongListener;
}

namespace client::net::client::handlers {

// The recharge activities (28): recharge gifts, the spending rebate and its ranking, month cards
// and invitation prizes.
class CzHuodongProcessor : public AbstractProcessor {
public:
    static constexpr int ACT_QUERY = 1;
    static constexpr int ACT_GAIN = 2;
    static constexpr int ACT_QUERY_CONSUME_HUODONG = 11;
    static constexpr int ACT_GAIN_CONSUME_AMOUNT_PRIZE = 12;
    static constexpr int ACT_QUERY_CONSUME_RANK_LIST = 13;
    static constexpr int ACT_GAIN_CONSUME_RANK_PRIZE = 14;
    static constexpr int ACT_QUERY_MONTH_CARD_HUODONG = 21;
    static constexpr int ACT_QUERY_MONTH_CARD_BUY = 22;
    static constexpr int ACT_GAIN_MONTH_CARD_PRIZE = 23;
    static constexpr int ACT_INV_PRIZE_QUERY = 31;
    static constexpr int ACT_INV_PRIZE_GAIN = 32;
    static constexpr int ACT_INV_SET_INVID = 33;

    CzHuodongProcessor();

    // links_ belongs to the base class, which is constructed before this member, so it already
    // exists here.
    Link<listeners::ICzHuodongListener> listener{links_, "CzHuodongProcessor::listener"};

    void requestOpenCZHDWindow(bool isQueryResource);
    void requestOpenCZHDGain(int index, const std::string& type, int huoDongId);
    void requestOpenConsumeHuodong();
    void requestGainConsumeAmountPrize(int amount);
    void requestOpenMonthCardHuodong();
    void requestBuyMonthCardHuodong(int amount);
    void requestGainMonthCardPrize(int amount);
    void requestOpenInvPrize();
    void requestGainInvPrize(int index);
    void requestSetInvId(const std::string& invid);

protected:
    void onInit() override;
};

}  // namespace client::net::client::handlers
