#pragma once

#include "client/net/client/listeners/ILTHuodongListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the timed-activity module (37): the count of prizes ready to take goes to the
// home page's reward badge under "reward_items_update"; the activity lists and takes wait for
// the reward manager. Holds no state.
class ModLTHuodong : public engine::core::Trackable, public net::client::listeners::ILTHuodongListener {
public:
    void onLTQuery(std::shared_ptr<net::data::huodong::lt::LTHuodongRes> data) override;
    void onLTUpdate(std::shared_ptr<net::data::huodong::lt::LTHuodongRes> data) override;
    void handleLTGain(std::shared_ptr<net::data::huodong::lt::LTHuodongGainRes> data) override;
    // Pushes {num, open} at once.
    void handleLTGainNum(int num, int open) override;
};

}  // namespace client::game::mod
