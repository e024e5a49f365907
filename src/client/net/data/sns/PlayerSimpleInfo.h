#pragma once

#include "client/net/data/RecordField.h"

#include <string>

namespace client::net::data::sns {

// A player in a fight record: the challenger or defender of an arena report.
class PlayerSimpleInfo : public ProtoObj {
public:
    RECORD(PlayerSimpleInfo);
    // The player's server.
    FIELD(int, sid, 0);
    FIELD(int, pid, 0);
    FIELD(String, name);
    FIELD(int, level, 0);
    // Portrait ids of the line-up, separated by commas.
    FIELD(String, faces);

    // "[n区]" with n the server number modulo 1000, or empty when that is 0.
    std::string serverTag() const;
    // The first portrait id of faces, or 0.
    int firstFace() const;
};

}  // namespace client::net::data::sns
