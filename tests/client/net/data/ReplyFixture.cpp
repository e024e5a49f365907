/*
 * Loads one family's JSON file in the constructor and hands out references into the parsed tree.
 * Problems are reported as test failures rather than thrown, and lookups then fall back to a
 * shared null value.
 */
#include "ReplyFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace testing_fixtures {

namespace {
// Static, so the returned reference stays valid after the call.
const engine::codec::Json& nullJson() {
    static const engine::codec::Json NONE;
    return NONE;
}
}  // namespace

ReplyFixture::ReplyFixture(const std::string& family) : _family(family) {
    const std::string path = std::string(RECORD_FIXTURE_DIR) + "/" + family + ".json";
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = engine::codec::parseJson(text.str());
    if (!parsed) {
        ADD_FAILURE() << "fixture " << path << " unreadable: " << parsed.error;
        // _cases stays null here, so each later packet() call adds its own failure.
        return;
    }
    _cases = std::move(*parsed.value);
}

const engine::codec::Json& ReplyFixture::packet(const std::string& name) const {
    if (!_cases.is_object() || !_cases.contains(name)) {
        ADD_FAILURE() << "fixture " << _family << " has no case " << name;
        return nullJson();
    }
    return _cases[name];
}

const engine::codec::Json& ReplyFixture::data(const std::string& name) const {
    const engine::codec::Json& p = packet(name);
    // A packet without data gives null silently; only a missing case fails the test.
    if (!p.is_object() || !p.contains("data")) return nullJson();
    return p["data"];
}

}  // namespace testing_fixtures
