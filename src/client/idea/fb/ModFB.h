#pragma once

#include "client/idea/fb/protocol/IFBListener.h"
#include "engine/core/Trackable.h"

namespace client::idea::fb {

// Listener of the dungeon module: the list, a dungeon and a mission's new state go to the
// dungeon data. Holds no state.
class ModFB : public engine::core::Trackable, public protocol::IFBListener {
public:
    void onUpdateAll(std::shared_ptr<protocol::FBData> data) override;
    void onQuerySubFBResult(std::shared_ptr<protocol::FBSubData> data) override;
    void onRandomEvent(std::shared_ptr<protocol::GainEventRes> data) override;
    void onBuyTimes(std::shared_ptr<protocol::FBTimesRes> data) override;
    void onUpdateMission(std::shared_ptr<protocol::FBSubMission> data) override;
};

}  // namespace client::idea::fb
