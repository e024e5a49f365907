/*
 * Names guild posts and orders members for the chest picker.
 */
#include "client/net/data/banghui/BanghuiMember.h"

namespace client::net::data::banghui {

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

// Members equal in all three keys give false both ways, as std::sort requires. With equal logins,
// level 50 precedes level 40 whatever their posts.
bool BanghuiMember::distributionBefore(const BanghuiMember& a, const BanghuiMember& b) {
    if (a.last_login != b.last_login) return a.last_login > b.last_login;
    if (a.level != b.level) return a.level > b.level;
    return a.rank < b.rank;
}

}  // namespace client::net::data::banghui
