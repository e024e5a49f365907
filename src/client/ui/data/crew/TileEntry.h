#pragma once

#include <memory>

namespace client::net::data::team {
class TeamMember;
}  // namespace client::net::data::team

namespace client::ui::data::crew {

// What one member page of a line-up shows: a member, or an open slot (no member record).
struct TileEntry {
    int role_id = 0;
    std::shared_ptr<const net::data::team::TeamMember> content;
    int exp = 0;

    bool isMember() const { return content != nullptr; }
};

}  // namespace client::ui::data::crew
