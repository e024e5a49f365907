#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::quest {

// A mission's challenges refreshed (module 4, action 7).
class QuestRefreshRes : public ProtoObj {
public:
    RECORD(QuestRefreshRes);
    FIELD(int, chapter, 0);
    FIELD(int, mission, 0);
};

}  // namespace client::net::data::quest
