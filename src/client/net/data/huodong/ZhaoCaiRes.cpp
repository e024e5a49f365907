/*
 * Decodes the fortune slot's state, stamps its arrival and keeps a short list of winners' lines.
 * Both decoding paths stamp alike.
 */
#include "client/net/data/huodong/ZhaoCaiRes.h"

#include "client/net/data/ArrivalClock.h"

namespace client::net::data::huodong {

bool ZhaoCaiRes::fromObject(const Json& obj) {
    const bool complete = ProtoObj::fromObject(obj);
    // Must follow the base decode, or a server value could replace the stamp; it runs even when
    // complete is false.
    initTime = ArrivalClock::nowMs();
    return complete;
}

bool ZhaoCaiRes::fromElement(const engine::codec::JsonElement& obj) {
    const bool complete = ProtoObj::fromElement(obj);
    initTime = ArrivalClock::nowMs();
    return complete;
}

void ZhaoCaiRes::addMessage(const String& line) {
    auto& lines = msg.value();
    // A line without a value still goes in, as a default Json, and counts towards the limit.
    lines.push_back(line ? Json(*line) : Json());
    // With 11 lines, the first one is erased and the newest 10 stay.
    if (lines.size() > KEPT_MESSAGES) lines.erase(lines.begin(), lines.end() - KEPT_MESSAGES);
}

}  // namespace client::net::data::huodong
