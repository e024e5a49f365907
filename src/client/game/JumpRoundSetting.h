#pragma once

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/IJumpRound.h"
#include "client/ui/data/WarDataManager.h"
#include "engine/core/Trackable.h"

namespace client::game {

// Where the fight requests of the protocol client set the skip allowance of the coming
// playback: the story data's, which every fight flow and the fight page share.
class JumpRoundSetting : public engine::core::Trackable, public net::client::IJumpRound {
public:
    void setJumpRound(int jumpRound) override {
        if (auto& war = croe::GameHandle::getInstance().data().warData) war->jumpRound = jumpRound;
    }
};

}  // namespace client::game
