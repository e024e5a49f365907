#pragma once

#include "engine/codec/Json.h"

#include <string>

namespace testing_fixtures {

// A development fixture of one record family: tests/client/net/data/fixtures/<family>.json,
// an object of named reply packets ({"mod", "act", "data"}) as the game server sends them.
class ReplyFixture {
public:
    explicit ReplyFixture(const std::string& family);

    // The data of the named packet; fails the current test when the case is missing.
    const engine::codec::Json& data(const std::string& name) const;
    const engine::codec::Json& packet(const std::string& name) const;
    const engine::codec::Json& all() const { return _cases; }

private:
    std::string _family;
    engine::codec::Json _cases;
};

}  // namespace testing_fixtures
