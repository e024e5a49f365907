#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::canjuan {

// One kind of skill fragment.
class CanjuanInfo : public ProtoObj {
public:
    RECORD(CanjuanInfo);
    // The fragment's item id: (120 + n) x 100000 + the skill id mod 100000 for fragment n.
    FIELD(int, id, 0);
    // Fragments of that kind owned.
    FIELD(int, count, 0);

    // The fragment's number n within its skill.
    int fragmentNumber() const { return id / 100000 - 120; }
};

}  // namespace client::net::data::canjuan
