#pragma once

#include <memory>

namespace client::net::data::team {
class FormationData;
class RearrangeTeamRes;
class TeamData;
class TeamMember;
}  // namespace client::net::data::team

namespace client::net::client::listeners {

// The replies of module 9. Records are fresh per packet; a listener may keep them.
class ITeamListener {
public:
    virtual ~ITeamListener() = default;
    // One line-up member changed (action 1).
    virtual void onUpdateMember(std::shared_ptr<data::team::TeamMember> data) = 0;
    // A player's whole line-up (own or another's) (action 5).
    virtual void onShowTeam(std::shared_ptr<data::team::TeamData> data) = 0;
    // New line-up order (action 7).
    virtual void onRearrangeTeam(std::shared_ptr<data::team::RearrangeTeamRes> data) = 0;
    // Sub-team state (action 11).
    virtual void onUpdataFormation(std::shared_ptr<data::team::FormationData> data) = 0;
    // Sub-team slot activation outcome (action 9).
    virtual void onActivityFormationSucc(int v) = 0;
};

}  // namespace client::net::client::listeners
