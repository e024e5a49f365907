#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

// One open master's guidance.
class Zhidian : public ProtoObj {
public:
    RECORD(Zhidian);
    // The master's row in the guidance table.
    FIELD(int, id, 0);
    // Experience each member gets.
    FIELD(int, exp, 0);
    // Seconds until the guidance can be taken.
    FIELD(int, time, 0);
};

}  // namespace client::net::data::huodong
