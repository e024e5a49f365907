#pragma once

#include "client/net/data/RecordField.h"

#include <string>

namespace client::net::data::arena {

// The cross-server encouragement (module 13, action 24): each bonus is a flat and a percent
// value joined by a colon.
class Attributes : public ProtoObj {
public:
    RECORD(Attributes);
    struct Bonus {
        std::string flat;
        std::string percent;
    };

    FIELD(String, hp);
    FIELD(String, mp);
    FIELD(String, atk);
    FIELD(String, def);
    // How long the encouragement still lasts.
    FIELD(int, left, 0);

    // "120:5" gives the flat bonus "120" and the percent bonus "5"; without a colon all of it
    // is the flat bonus.
    static Bonus split(const String& value);
};

}  // namespace client::net::data::arena
