#include "client/net/data/banghui/BanghuiMember.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

const FieldTable& BanghuiMember::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BanghuiMember, server_id),     RECORD_FIELD(BanghuiMember, player_id),
        RECORD_FIELD(BanghuiMember, name),          RECORD_FIELD(BanghuiMember, rank),
        RECORD_FIELD(BanghuiMember, level),         RECORD_FIELD(BanghuiMember, arena_rank),
        RECORD_FIELD(BanghuiMember, total_contrib), RECORD_FIELD(BanghuiMember, last_login),
    };
    return TABLE;
}

std::string_view BanghuiMember::postName(int post) {
    switch (post) {
        case POST_TRAINEE:
            return "见习成员";
        case POST_LEADER:
            return "盟主";
        case POST_DEPUTY:
            return "副盟主";
        case POST_ELITE:
            return "精英";
        case POST_MEMBER:
            return "普通成员";
        default:
            return "";
    }
}

bool BanghuiMember::distributionBefore(const BanghuiMember& a, const BanghuiMember& b) {
    if (a.last_login != b.last_login) return a.last_login > b.last_login;
    if (a.level != b.level) return a.level > b.level;
    return a.rank < b.rank;
}

}  // namespace client::net::data::banghui
