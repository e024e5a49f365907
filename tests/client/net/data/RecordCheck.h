#pragma once

#include "client/net/data/ProtoObj.h"
#include "engine/codec/Json.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace testing_fixtures {

using RecordFactory = std::function<std::unique_ptr<client::net::data::ProtoObj>()>;
using RecordFactories = std::map<std::string, RecordFactory>;

template <class R>
std::pair<const std::string, RecordFactory> recordType(const char* name) {
    return {name, [] { return std::make_unique<R>(); }};
}

// Checks that actual holds everything expected: objects key by key (other keys are not
// looked at), arrays element by element with the same length, numbers by value, and the
// text "NaN" for an unset Number.
void expectMatches(const engine::codec::Json& actual, const engine::codec::Json& expected, const std::string& path);

// Decodes every case of a family fixture into a new record of its "record" type and checks
// the outcome ("ok", default true) and the decoded fields against its "expect". Cases
// without a "record" are left to the family's own tests.
void checkFamilyFixture(const std::string& family, const RecordFactories& factories);

}  // namespace testing_fixtures
