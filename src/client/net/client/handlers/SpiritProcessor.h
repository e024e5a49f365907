/*
 * Declares the shell module's processor, which sends panel, level-up, soul, exchange and learning
 * requests and answers through one listener link.
 */
#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class ISpiritListener;
}

namespace client::net::client::handlers {

// The shell module (32): the shell panel, buying from traders, soul points and exchange, levelling
// and shell pushes.
class SpiritProcessor : public AbstractProcessor {
public:
    static constexpr int ACTION_OPEN = 1;
    static constexpr int ACTION_LEVELUP = 2;
    static constexpr int ACTION_QUERY_SOUL = 3;
    static constexpr int ACTION_EXCHANGE = 4;
    static constexpr int ACTION_LEARN = 5;
    // Matched on incoming packets; no request method below sends it.
    static constexpr int ACTION_UPDATE_SPIRIT_INFO = 6;
    static constexpr int ACTION_MULTI_LEARN = 7;

    SpiritProcessor();

    Link<listeners::ISpiritListener> listener{links_, "SpiritProcessor::listener"};

    void requestOpenPanel();
    // Has the same parameters as SkillProcessor's requestLevelUp, but goes out under this module,
    // so a skill's uid does not belong here.
    void requestLevelUp(int teamMember, int memberPos, const std::string& uid, const Json& consumes);
    void requestQuerySoul();
    void requestExchangeSpirit(int itemid);
    void requestLearnSpirit(int type);

protected:
    void onInit() override;

private:
    // Runs for ACTION_LEVELUP packets through the registration in onInit, and may pass the
    // listener a null record.
    void handleLevelup(int actionId, const Json& data);
};

}  // namespace client::net::client::handlers
