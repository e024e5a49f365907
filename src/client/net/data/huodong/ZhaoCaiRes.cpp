#include "client/net/data/huodong/ZhaoCaiRes.h"

#include "client/net/data/RecordField.h"
#include "client/net/data/ArrivalClock.h"

namespace client::net::data::huodong {

const FieldTable& ZhaoCaiRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ZhaoCaiRes, left),     RECORD_FIELD(ZhaoCaiRes, cost), RECORD_FIELD(ZhaoCaiRes, endTime),
        RECORD_FIELD(ZhaoCaiRes, initTime), RECORD_FIELD(ZhaoCaiRes, msg),
    };
    return TABLE;
}

bool ZhaoCaiRes::fromObject(const Json& obj) {
    const bool complete = ProtoObj::fromObject(obj);
    initTime = ArrivalClock::nowMs();
    return complete;
}

void ZhaoCaiRes::addMessage(const String& line) {
    auto& lines = msg.value();
    lines.push_back(line ? Json(*line) : Json());
    if (lines.size() > KEPT_MESSAGES) lines.erase(lines.begin(), lines.end() - KEPT_MESSAGES);
}

}  // namespace client::net::data::huodong
