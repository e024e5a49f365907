#pragma once

#include "client/net/client/listeners/ITeamListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the team module: everything to the line-up data manager, a null record as it
// came. Holds no state.
class ModTeam : public engine::core::Trackable, public net::client::listeners::ITeamListener {
public:
    void onUpdateMember(std::shared_ptr<net::data::team::TeamMember> data) override;
    void onShowTeam(std::shared_ptr<net::data::team::TeamData> data) override;
    void onRearrangeTeam(std::shared_ptr<net::data::team::RearrangeTeamRes> data) override;
    void onUpdataFormation(std::shared_ptr<net::data::team::FormationData> data) override;
    void onActivityFormationSucc(int v) override;
};

}  // namespace client::game::mod
