#pragma once

#include <vector>

#include "client/net/data/RecordField.h"

namespace client::net::data::role {

// A count of souls or of equipment fragments (module 8, action 7; module 5, action 8). A soul's
// id is its crew member's id plus 1000000; a fragment's id plus 9000000 is its equipment's id.
class SoulData : public ProtoObj {
public:
    RECORD(SoulData);
    FIELD(int, id, 0);
    FIELD(int, count, 0);

    // Applies an update to a list of counts (souls or fragments alike): a count of 0 removes the
    // entry, an id not held yet is appended, any other replaces the entry in place.
    static void applyTo(std::vector<SoulData>& list, const SoulData& update);
};

}  // namespace client::net::data::role
