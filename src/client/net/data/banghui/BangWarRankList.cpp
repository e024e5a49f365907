/*
 * Filters the war standings into a new vector of copies, keeping the order of top.
 */
#include "client/net/data/banghui/BangWarRankList.h"

namespace client::net::data::banghui {

std::vector<BangWarSimpleInfo> BangWarRankList::shownTop() const {
    std::vector<BangWarSimpleInfo> shown;
    for (const BangWarSimpleInfo& guild : top) {
        // Either number at 0 hides the guild.
        if (guild.rank != 0 && guild.round != 0) shown.push_back(guild);
    }
    return shown;
}

}  // namespace client::net::data::banghui
