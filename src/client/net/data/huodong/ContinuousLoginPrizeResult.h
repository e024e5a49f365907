#pragma once

#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"

#include <optional>
#include <vector>

namespace client::net::data::huodong {

// One login-streak claim (module 20, action 12, one per activity of the packet).
class ContinuousLoginPrizeResult : public ProtoObj {
public:
    RECORD(ContinuousLoginPrizeResult);
    static constexpr const char* SUCCESS_KEY = "success";

    FIELD(int, days, 0);
    // Copied from the packet.
    FIELD(int, success, 0);
    // The new claim states.
    FIELD(Json, gainInfo);

    // The claims of a packet, "new" first (left out when null), each with success copied from the packet; no list
    // when success is not 1 (the client then shows "领取奖励错误！").
    static std::optional<std::vector<ContinuousLoginPrizeResult>> listFrom(const Json& data);
};

}  // namespace client::net::data::huodong
