#pragma once

#include "client/net/data/RecordField.h"

#include <string_view>

namespace client::net::data::banghui {

// A guild member or applicant.
class BanghuiMember : public ProtoObj {
public:
    RECORD(BanghuiMember);
    static constexpr int POST_TRAINEE = 0;
    static constexpr int POST_LEADER = 1;
    static constexpr int POST_DEPUTY = 2;
    static constexpr int POST_ELITE = 3;
    static constexpr int POST_MEMBER = 4;

    FIELD(int, server_id, 0);
    FIELD(int, player_id, 0);
    FIELD(String, name);
    // Post: 0 trainee, 1 leader, 2 deputy, 3 elite, 4 member.
    FIELD(int, rank, 0);
    FIELD(int, level, 0);
    FIELD(int, arena_rank, 0);
    FIELD(int, total_contrib, 0);
    FIELD(int, last_login, 0);

    // The name of a post ("见习成员", "盟主", "副盟主", "精英", "普通成员"); empty for others.
    static std::string_view postName(int post);
    // The order of the chest-distribution picker: latest login first, then higher level,
    // then lower post number.
    static bool distributionBefore(const BanghuiMember& a, const BanghuiMember& b);
};

}  // namespace client::net::data::banghui
