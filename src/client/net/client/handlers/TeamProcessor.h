/*
 * Declares the line-up module's action numbers, its requests and the handlers for replies that
 * need unpacking. A request method sends one of the numbers below; onInit binds a subset of the
 * same numbers to incoming data, which ends at the listener link.
 */
#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class ITeamListener;
}

namespace client::net::client::handlers {

// The team module (9): the line-up's slots, its order, another player's line-up and the sub-team
// slots.
class TeamProcessor : public AbstractProcessor {
public:
    // These numbers identify actions in messages, so they must stay in step with the other end.
    // Requests and replies share them: 1 is both sent by requestUpdateMember and handled by
    // handleUpdateMember.
    static constexpr int ACT_UPDATE_MEMBER = 1;
    static constexpr int ACT_CHANGE_ROLE = 2;
    static constexpr int ACT_CHANGE_SKILL = 3;
    static constexpr int ACT_CHANGE_EQUIP = 4;
    static constexpr int ACT_SHOW_TEAM = 5;
    static constexpr int ACT_SWAP_MEMBER = 6;
    static constexpr int ACT_REARRANGE_TEAM = 7;
    static constexpr int ACT_CHANGE_SPIRIT = 8;
    static constexpr int ACT_ACTIVITY_FROMATION = 9;
    static constexpr int ACT_CHANGE_FROMATION = 10;
    static constexpr int ACT_UPDATE_FORMATION = 11;

    TeamProcessor();

    // The link is constructed with the base class's links_, and its string names this member, so
    // keep the two matching if either is renamed.
    Link<listeners::ITeamListener> listener{links_, "TeamProcessor::listener"};

    void requestUpdateMember(int teamMember);
    void requestChangeRole(int teamMember, int role);
    void requestChangeSkill(int teamMember, int skillPos, const std::string& uid);
    void requestChangeEquip(int teamMember, int equipPos, const std::string& uid);
    void requestShowTeam(int serverId, int playerId);
    void requestSwapMember(int member1, int member2);
    void requestRearrangeTeam(const Json& roleList);
    void requestChangeSpirit(int teamMember, int spiritPos, const std::string& uid);
    void requestActivityFormation(int formationIndex);
    void requestChangeFormation(int formationIndex, int roleId);

protected:
    void onInit() override;

private:
    // Handlers share this signature so that registerAction can take them; the definitions leave
    // actionId unnamed because each one serves a single action.
    void handleUpdateMember(int actionId, const Json& data);
    void handleShowTeam(int actionId, const Json& data);
    void handleActivityFromation(int actionId, const Json& data);
};

}  // namespace client::net::client::handlers
