#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/huodong/Zhidian.h"

namespace client::net::data::huodong {

// The open guidances (module 23, action 1).
class ZhidianQueryResult : public ProtoObj {
public:
    RECORD(ZhidianQueryResult);
    FIELD(int, now, 0);
    // Addressed by position.
    FIELD(ArrayObj<Zhidian>, zhidians);

    // Takes out the guidance at a position; false (and nothing changes) when it is outside.
    bool removeAt(int index);
};

}  // namespace client::net::data::huodong
