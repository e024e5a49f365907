#pragma once

#include "client/net/data/ProtoObj.h"

#include <string>

namespace client::net::data::sns {

// A player in a fight record: the challenger or defender of an arena report.
class PlayerSimpleInfo : public ProtoObj {
public:
    // The player's server.
    int sid = 0;
    int pid = 0;
    String name;
    int level = 0;
    // Portrait ids of the line-up, separated by commas.
    String faces;

    // "[n区]" with n the server number modulo 1000, or empty when that is 0.
    std::string serverTag() const;
    // The first portrait id of faces, or 0.
    int firstFace() const;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::sns
