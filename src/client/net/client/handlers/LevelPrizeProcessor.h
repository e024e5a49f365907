/*
 * Declares the actions and requests for the level prizes and VIP gift packs, with one listener
 * link for both.
 */
#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class IlevelPrizeListener;
}

namespace client::net::client::handlers {

// The level-prize module (19): the level prizes and the VIP gift packs.
class LevelPrizeProcessor : public AbstractProcessor {
public:
    static constexpr int ACT_QUERY = 1;
    static constexpr int ACT_GAIN_PRIZE = 2;
    static constexpr int ACT_VIP_LIBAO_QUERY = 3;
    static constexpr int ACT_BUY_VIP_LIBAO = 4;

    LevelPrizeProcessor();

    // The listener must implement the replies of both features, since there is no second link as
    // in FudiProcessor.
    Link<listeners::IlevelPrizeListener> listener{links_, "LevelPrizeProcessor::listener"};

    void requestQuery();
    void requestGainPrize(int level);
    void requestVipLibaoQuery();
    void requestBuyVipLibao(int level);

protected:
    void onInit() override;
};

}  // namespace client::net::client::handlers
