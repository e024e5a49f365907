/*
 * Applies a pushed member to the line-up held.
 */
#include "client/net/data/team/TeamData.h"

namespace client::net::data::team {

void TeamData::putMember(const TeamMember& member) {
    if (TeamMember* held = members.at(member.teamMember)) {
        *held = member;
    } else {
        // The member lands at the end: index 7 pushed onto three members is stored at index 3.
        members.value().push_back(member);
    }
}

}  // namespace client::net::data::team
