#include "client/net/data/team/TeamRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::team {

const FieldTable& TeamRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(TeamRes, name), RECORD_FIELD(TeamRes, level),    RECORD_FIELD(TeamRes, team_capacity),
        RECORD_FIELD(TeamRes, team), RECORD_FIELD(TeamRes, chengJiu), RECORD_FIELD(TeamRes, formation),
    };
    return TABLE;
}

void TeamRes::putChengJiu(const chengjiu::ChengJiuInfo& title) {
    for (chengjiu::ChengJiuInfo& held : chengJiu) {
        if (held.id == title.id) {
            held = title;
            return;
        }
    }
    chengJiu.value().push_back(title);
}

}  // namespace client::net::data::team
