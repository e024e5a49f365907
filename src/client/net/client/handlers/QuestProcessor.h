/*
 * Declares the quest processor: request methods that send under the action numbers below, and one
 * listener link through which incoming packets are delivered.
 */
#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
// The name alone is enough for the link below; code that calls a method through the listener has
// to include the full interface.
class IQuestListener;
}

namespace client::net::client::handlers {

// The quest module (4): the story map's chapters and missions, mission fights, quick battles and
// their cool-down, challenge resets, chapter meals and stamina purchases.
class QuestProcessor : public AbstractProcessor {
public:
    // These numbers travel in both directions: requests go out under them and onInit matches
    // incoming packets by them, so changing one moves both sides at once.
    static constexpr int ACT_OPEN = 1;
    static constexpr int ACT_UPDATE_CHAPTER = 2;
    static constexpr int ACT_UPDATE_MISSION = 3;
    static constexpr int ACT_FIGHT = 4;
    static constexpr int ACT_EAT = 5;
    static constexpr int ACT_RAND_EVENT = 6;
    static constexpr int ACT_REFRESH_MISSION = 7;
    static constexpr int ACT_BUY_TILI = 8;
    static constexpr int ACT_QUERY_BUY_TILI = 9;
    static constexpr int ACT_SWEEP_MISSION = 10;
    static constexpr int ACT_SWEEP_CD = 11;

    QuestProcessor();

    // The link is built with links_, which comes from the base class and so exists before this
    // member and outlives it.
    Link<listeners::IQuestListener> listener{links_, "QuestProcessor::listener"};

    void requestOpen();
    void requestUpdateChapter(int chapter);
    void requestUpdateMission(int chapter, int mission);
    void requestFight(int chapter, int mission);
    void requestEat(int chapter);
    void requestRefreshMission(int chapter, int mission);
    void requestBuyTili();
    void requestQueryBuyTili();
    void requestSweepMission(int chapter, int mission);
    void requestKillSweepCd();

protected:
    void onInit() override;
};

}  // namespace client::net::client::handlers
