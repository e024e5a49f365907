#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::quest {

// A mission's challenges refreshed (module 4, action 7).
class QuestRefreshRes : public ProtoObj {
public:
    int chapter = 0;
    int mission = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::quest
