#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::quest {

// A chapter meal taken (module 4, action 5).
class QuestChapterEat : public ProtoObj {
public:
    RECORD(QuestChapterEat);
    FIELD(int, chapter, 0);
    FIELD(bool, eated, false);
};

}  // namespace client::net::data::quest
