#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::huodong {

// One open master's guidance.
class Zhidian : public ProtoObj {
public:
    // The master's row in the guidance table.
    int id = 0;
    // Experience each member gets.
    int exp = 0;
    // Seconds until the guidance can be taken.
    int time = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong
