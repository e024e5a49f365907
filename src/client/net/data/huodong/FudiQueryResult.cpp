#include "client/net/data/huodong/FudiQueryResult.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

const FieldTable& FudiQueryResult::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FudiQueryResult, now),       RECORD_FIELD(FudiQueryResult, left),
        RECORD_FIELD(FudiQueryResult, huodongId), RECORD_FIELD(FudiQueryResult, gains),
        RECORD_FIELD(FudiQueryResult, fudis),
    };
    return TABLE;
}

int FudiQueryResult::gainedOn(int fudiId) const {
    for (const FudiGainInfo& gain : gains) {
        if (gain.fudiId == fudiId) return gain.gained;
    }
    return 0;
}

void FudiQueryResult::setGained(int fudiId, int gained) {
    for (FudiGainInfo& gain : gains) {
        if (gain.fudiId == fudiId) {
            gain.gained = gained;
            return;
        }
    }
    FudiGainInfo entry;
    entry.fudiId = fudiId;
    entry.gained = gained;
    gains.value().push_back(entry);
}

}  // namespace client::net::data::huodong
