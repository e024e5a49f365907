#pragma once

#include "client/net/client/listeners/ILTHuodongListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the timed-activity module (37): every reply goes to the reward manager, which
// turns it into the reward page's and the home badge's UI data keys. Holds no state.
class ModLTHuodong : public engine::core::Trackable, public net::client::listeners::ILTHuodongListener {
public:
    void onLTQuery(std::shared_ptr<net::data::huodong::lt::LTHuodongRes> data) override;
    void onLTUpdate(std::shared_ptr<net::data::huodong::lt::LTHuodongRes> data) override;
    void handleLTGain(std::shared_ptr<net::data::huodong::lt::LTHuodongGainRes> data) override;
    // Hands {num, open} to the manager.
    void handleLTGainNum(int num, int open) override;
};

}  // namespace client::game::mod
