#pragma once

#include <memory>

namespace client::idea::fb::protocol {

class FBData;
class FBSubData;
class FBSubMission;
class FBTimesRes;
class GainEventRes;

// The replies of the dungeon module (99). Records are fresh per packet; a listener may keep them.
class IFBListener {
public:
    virtual ~IFBListener() = default;
    // The dungeon list (action 1).
    virtual void onUpdateAll(std::shared_ptr<FBData> data) = 0;
    // One dungeon with its missions (action 2).
    virtual void onQuerySubFBResult(std::shared_ptr<FBSubData> data) = 0;
    // No packet delivers these two.
    virtual void onRandomEvent(std::shared_ptr<GainEventRes> data) = 0;
    virtual void onBuyTimes(std::shared_ptr<FBTimesRes> data) = 0;
    // One mission's new state (action 4).
    virtual void onUpdateMission(std::shared_ptr<FBSubMission> data) = 0;
};

}  // namespace client::idea::fb::protocol
