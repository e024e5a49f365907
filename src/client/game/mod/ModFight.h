#pragma once

#include "client/net/client/listeners/IFightListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the fight module: every fight report of the game, whatever started it, opens
// the fight page and is kept by the fight data manager. Holds no state.
class ModFight : public engine::core::Trackable, public net::client::listeners::IFightListener {
public:
    void onFight(std::shared_ptr<net::data::fight::FightReport> data) override;
};

}  // namespace client::game::mod
