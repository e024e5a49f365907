#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::quest {

// A chapter meal taken (module 4, action 5).
class QuestChapterEat : public ProtoObj {
public:
    int chapter = 0;
    bool eated = false;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::quest
