#pragma once

#include "client/net/client/listeners/IDieListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the dice board: the page opening, the board state, a roll and the gains tally, each under its key. Holds
// no state.
class ModDie : public engine::core::Trackable, public net::client::listeners::IDieListener {
public:
    void onOpenResult(std::shared_ptr<net::data::huodong::DieOpenRes> data) override;
    void onQueryResult(std::shared_ptr<net::data::huodong::Die> data) override;
    void onDieResult(std::shared_ptr<net::data::huodong::DieRes> data) override;
    void onGainResult(std::shared_ptr<net::data::huodong::DieGain> data) override;
};

}  // namespace client::game::mod
