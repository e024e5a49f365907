#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/banghui/BangEvent.h"

namespace client::net::data::banghui {

// Guild events of one kind (module 34, actions 27 and 42).
class BangEvents : public ProtoObj {
public:
    ArrayObj<BangEvent> events;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::banghui
