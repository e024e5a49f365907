#pragma once

#include <functional>
#include <string>
#include "client/net/client/IJumpRound.h"
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class IBattleListener;
}

namespace client::net::client::handlers {

// The blood battle (24): the entry state, gates, bonuses, fights, node and ranking prizes.
class BattleProcessor : public AbstractProcessor {
public:
    static constexpr int ACT_OPEN_BATTLE = 1;
    static constexpr int ACT_SHOW_GATE = 2;
    static constexpr int ACT_SELECT_YESTADAY_BUFF = 3;
    static constexpr int ACT_SELECT_NODE_BUFF = 4;
    static constexpr int ACT_FIGHT = 5;
    static constexpr int ACT_SHOW_PAIHANG = 6;
    static constexpr int ACT_SHOW_NODE_PRIZE = 7;
    static constexpr int ACT_GAIN_NODE_PRIZE = 8;
    static constexpr int ACT_PAIHANG_PRIZE = 9;

    BattleProcessor();

    Link<listeners::IBattleListener> listener{links_, "BattleProcessor::listener"};
    // Where the fight requests set the skip mode of the coming fight; set by the game core.
    Link<IJumpRound> jumpRound{links_, "BattleProcessor::jumpRound"};

    void requestOpen();
    void requestShowGate();
    void requestSelectYestodayBuff(const std::string& type);
    void requestSeleteNodeBuff(int select);
    // skip: the gate may be skipped, so the playback offers its skip button at once.
    void requestFight(int mobIndex, bool skip = false);
    void requestShowPaihang(int players);
    void requestGainNodePrize();
    // `onSettled` runs once the claim is over: its reply handled (with its prize or without) or
    // its post given up.
    void requestGainPaihangPrize(std::function<void()> onSettled = {});

protected:
    void onInit() override;
};

}  // namespace client::net::client::handlers
