#pragma once

#include "client/net/client/listeners/IlevelPrizeListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the level-prize module: the level prizes go to the activity hub's model, the VIP
// gift boxes to the cash shop's data. Holds no state.
class ModLevelPrize : public engine::core::Trackable, public net::client::listeners::IlevelPrizeListener {
public:
    void onQueryResult(std::shared_ptr<net::data::huodong::LevelPrizeQueryRes> data) override;
    void onGainResult(std::shared_ptr<net::data::huodong::LevelPrizeGainRes> data) override;
    void onQueryVipLibaoResult(std::shared_ptr<net::data::huodong::LevelPrizeQueryRes> data) override;
    void onBuyVipLibaoResult(std::shared_ptr<net::data::huodong::LevelPrizeGainRes> data) override;
};

}  // namespace client::game::mod
