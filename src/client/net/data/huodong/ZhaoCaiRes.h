#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"

#include <cstddef>

namespace client::net::data::huodong {

// The fortune slot (module 26, action 1).
class ZhaoCaiRes : public ProtoObj {
public:
    RECORD(ZhaoCaiRes);
    static constexpr std::size_t KEPT_MESSAGES = 10;

    // Tries left.
    FIELD(int, left, 0);
    // Gold price of the next try.
    FIELD(int, cost, 0);
    // Seconds until the activity ends.
    FIELD(int, endTime, 0);
    // The client's clock (milliseconds) when the reply arrived; a server value is overwritten.
    FIELD(int, initTime, 0);
    // The latest winners' lines, newest last.
    FIELD(ArrayObj<Json>, msg);

    // Decodes and stamps initTime with the arrival time.
    bool fromObject(const Json& obj) override;
    bool fromElement(const engine::codec::JsonElement& obj) override;
    // Appends a winner line, keeping only the newest ten.
    void addMessage(const String& line);
};

}  // namespace client::net::data::huodong
