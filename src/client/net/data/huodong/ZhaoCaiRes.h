#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "engine/codec/Json.h"

#include <cstddef>

namespace client::net::data::huodong {

// The fortune slot (module 26, action 1).
class ZhaoCaiRes : public ProtoObj {
public:
    static constexpr std::size_t KEPT_MESSAGES = 10;

    // Tries left.
    int left = 0;
    // Gold price of the next try.
    int cost = 0;
    // Seconds until the activity ends.
    int endTime = 0;
    // The client's clock (milliseconds) when the reply arrived; a server value is overwritten.
    int initTime = 0;
    // The latest winners' lines, newest last.
    ArrayObj<Json> msg;

    // Decodes and stamps initTime with the arrival time.
    bool fromObject(const Json& obj) override;
    // Appends a winner line, keeping only the newest ten.
    void addMessage(const String& line);

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong
