#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/banghui/BangEvent.h"

namespace client::net::data::banghui {

// Guild events of one kind (module 34, actions 27 and 42).
class BangEvents : public ProtoObj {
public:
    RECORD(BangEvents);
    FIELD(ArrayObj<BangEvent>, events);
};

}  // namespace client::net::data::banghui
