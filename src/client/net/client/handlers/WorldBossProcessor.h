/*
 * Declares the world boss module's action numbers, requests and listener link. Some numbers are
 * used for sending, some for receiving and some for both, so check both the request methods and
 * onInit before changing one.
 */
#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class IWorldBossListener;
}

namespace client::net::client::handlers {

// The world boss (27): the boss's state, entering, attacks, rankings, prizes and automatic
// fighting.
class WorldBossProcessor : public AbstractProcessor {
public:
    static constexpr int ACT_OPEN_PANEL = 1;
    static constexpr int ACT_ENTER_FIGHT = 2;
    static constexpr int ACT_FIGHT = 3;
    static constexpr int ACT_SHOW_DAMAGE = 4;
    static constexpr int ACT_SHOW_PAIHANG = 5;
    static constexpr int ACT_FIGHT_PRIZE = 6;
    static constexpr int ACT_PAIHANG_PRIZE = 7;
    static constexpr int ACT_LEAVE = 8;
    static constexpr int ACT_ACTIVE_PAIHANG = 9;
    static constexpr int ACT_SHOW_SUMMARY = 10;
    static constexpr int ACT_TUOGUAN = 11;

    WorldBossProcessor();

    // Link is instantiated with a forward-declared type here; the source file includes the full
    // listener interface before routing to its methods.
    Link<listeners::IWorldBossListener> listener{links_, "WorldBossProcessor::listener"};

    void requestOpen();
    void requestEnterFight();
    void requestFight(const std::string& type);
    void requestShowPaihang();
    void requestGainPaihangPrize();
    void requestLeave();
    void requestTuoguan(const std::string& type);

protected:
    void onInit() override;
};

}  // namespace client::net::client::handlers
