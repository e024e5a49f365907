/*
 * Compares decoded records with the expectations stored in JSON fixtures. checkFamilyFixture
 * builds a new record for each case that names a type, decodes the case's data into it and passes
 * the record's JSON form to expectMatches, which calls itself for nested values and extends the
 * path, so a mismatch names the exact field.
 */
#include "RecordCheck.h"

#include "ReplyFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace testing_fixtures {

using engine::codec::Json;

void expectMatches(const Json& actual, const Json& expected, const std::string& path) {
    // Tested first, because "NaN" would otherwise fail as a text compared with a number. An actual
    // text "NaN" skips this branch and passes by plain equality at the end.
    if (expected.is_string() && expected.get_ref<const std::string&>() == "NaN" && actual.is_number_float()) {
        EXPECT_TRUE(std::isnan(actual.get<double>())) << path << " is " << actual.dump();
        return;
    }
    if (expected.is_object()) {
        ASSERT_TRUE(actual.is_object()) << path << " is " << actual.dump() << ", expected an object";
        for (const auto& [key, value] : expected.items()) {
            // Also guards the lookup below: operator[] on a const Json must not be given an absent
            // key.
            ASSERT_TRUE(actual.contains(key)) << path << "." << key << " is no field";
            expectMatches(actual[key], value, path + "." + key);
        }
        return;
    }
    if (expected.is_array()) {
        ASSERT_TRUE(actual.is_array()) << path << " is " << actual.dump() << ", expected an array";
        ASSERT_EQ(actual.size(), expected.size()) << path << " is " << actual.dump();
        for (std::size_t i = 0; i < expected.size(); ++i) {
            expectMatches(actual[i], expected[i], path + "[" + std::to_string(i) + "]");
        }
        return;
    }
    if (expected.is_number() && actual.is_number()) {
        // Comparing as double lets 3 match 3.0.
        EXPECT_EQ(actual.get<double>(), expected.get<double>()) << path;
        // A plain-value list keeps texts as texts and numbers as numbers: kinds must agree.
        return;
    }
    EXPECT_EQ(actual, expected) << path;
}

void checkFamilyFixture(const std::string& family, const RecordFactories& factories) {
    const ReplyFixture fixture(family);
    const Json& cases = fixture.all();
    ASSERT_TRUE(cases.is_object()) << family;
    for (const auto& [name, packet] : cases.items()) {
        // Packets that are no single record (keyed collections) are read by their own tests.
        if (!packet.contains("record")) continue;
        SCOPED_TRACE(family + ": " + name);
        const std::string type = packet.value("record", std::string());
        const auto factory = factories.find(type);
        // Returns from the whole function, so an unknown type also leaves the family's later cases
        // unchecked.
        ASSERT_NE(factory, factories.end()) << "no record type " << type;
        std::unique_ptr<client::net::data::ProtoObj> record = factory->second();
        const bool ok = record->fromObject(packet.contains("data") ? packet["data"] : Json());
        EXPECT_EQ(ok, packet.value("ok", true));
        if (packet.contains("expect")) expectMatches(record->toJson(), packet["expect"], type);
    }
}

}  // namespace testing_fixtures
