#pragma once

#include "client/net/client/listeners/IContinuousLoginListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// The second listener of module 20, the login streaks (actions 11 to 13): the activities and
// the states after a claim go to the activity hub's login cells (a claim first shows what it
// gave), and the home page's waiting-prize state is only stored. Holds no state.
class ModContinuousLogin : public engine::core::Trackable, public net::client::listeners::IContinuousLoginListener {
public:
    void onQueryResult(std::vector<net::data::huodong::ContinuousLoginQueryResult> list) override;
    void onGainResult(std::vector<net::data::huodong::ContinuousLoginPrizeResult> list) override;
    void onFirstPageQueryResult(std::shared_ptr<net::data::huodong::ContinuousLoginState> data) override;
};

}  // namespace client::game::mod
