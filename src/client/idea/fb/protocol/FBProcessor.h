#pragma once

#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::idea::fb::protocol {

class IFBListener;

// The dungeon module (99): the dungeon list, one dungeon's missions, a mission's fight (its report
// comes as a fight report), mission updates and resetting a dungeon's challenges.
class FBProcessor : public net::client::AbstractProcessor {
public:
    static constexpr int ACT_OPEN = 1;
    static constexpr int ACT_QUERY = 2;
    static constexpr int ACT_FIGHT = 3;
    static constexpr int ACT_UPDATE_MISSION = 4;
    static constexpr int ACT_RESET = 5;
    static constexpr const char* RESET_TRACE = "重置返回";

    FBProcessor();

    net::client::Link<IFBListener> listener{links_, "FBProcessor::listener"};

    void requestOpen();
    void requestQuery(int fbId);
    // chapter is the dungeon id, mission the mission number.
    void requestFight(int chapter, int mission);
    void requestReset(int fbId);

protected:
    void onInit() override;
};

}  // namespace client::idea::fb::protocol
