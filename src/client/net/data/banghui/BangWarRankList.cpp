#include "client/net/data/banghui/BangWarRankList.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

const FieldTable& BangWarRankList::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BangWarRankList, myrank),
        RECORD_FIELD(BangWarRankList, myround),
        RECORD_FIELD(BangWarRankList, top),
        RECORD_FIELD(BangWarRankList, mybang),
    };
    return TABLE;
}

std::vector<BangWarSimpleInfo> BangWarRankList::shownTop() const {
    std::vector<BangWarSimpleInfo> shown;
    for (const BangWarSimpleInfo& guild : top) {
        if (guild.rank != 0 && guild.round != 0) shown.push_back(guild);
    }
    return shown;
}

}  // namespace client::net::data::banghui
