#pragma once

#include "client/net/data/ProtoObj.h"

#include <string_view>

namespace client::net::data::banghui {

// A guild member or applicant.
class BanghuiMember : public ProtoObj {
public:
    static constexpr int POST_TRAINEE = 0;
    static constexpr int POST_LEADER = 1;
    static constexpr int POST_DEPUTY = 2;
    static constexpr int POST_ELITE = 3;
    static constexpr int POST_MEMBER = 4;

    int server_id = 0;
    int player_id = 0;
    String name;
    // Post: 0 trainee, 1 leader, 2 deputy, 3 elite, 4 member.
    int rank = 0;
    int level = 0;
    int arena_rank = 0;
    int total_contrib = 0;
    int last_login = 0;

    // The name of a post ("见习成员", "盟主", "副盟主", "精英", "普通成员"); empty for others.
    static std::string_view postName(int post);
    // The order of the chest-distribution picker: latest login first, then higher level,
    // then lower post number.
    static bool distributionBefore(const BanghuiMember& a, const BanghuiMember& b);

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::banghui
