/*
 * Pins down how records declared with RECORD, FIELD and ARRAY_FIELD are filled from a reply. A
 * value takes one of two paths, fromObject over a Json tree or fromElement over a document read in
 * place, and both must end in the same fields. On the way, plain values are converted by the rules
 * of ECMAScript, while bad data either makes the decode return false or throws DecodeFault. The
 * later tests cover reading back with toJson, copying and moving records, and first use from
 * several threads.
 */
#include "client/net/data/ArrayObj.h"
#include "client/net/data/DecodeFault.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/account/LoginRes.h"
#include "engine/codec/Json.h"
#include "engine/codec/JsonElement.h"
#include "engine/core/Trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace client::net::data {
namespace {

using engine::codec::Json;

// Takes the parsed value without checking that there is one, so pass only well-formed JSON.
Json parse(const char* text) { return *engine::codec::parseJson(text).value; }

// The record nested in Sample, alone, in a list and as an optional. It has a field with a default
// and one that starts without a value.
class Inner : public ProtoObj {
public:
    RECORD(Inner);
    FIELD(int, a, 0);
    FIELD(String, b);
};

// Has one field of each kind the decoder tells apart. The default of i is 7 and not 0, so that a
// field left alone differs from one decoded from null or from unreadable text.
class Sample : public ProtoObj {
public:
    RECORD(Sample);
    FIELD(int, i, 7);
    // Unset is NaN here, so tests must ask isnan; comparing with == fails even for an untouched
    // field.
    FIELD(double, n, UNSET_NUMBER);
    FIELD(String, s);
    FIELD(bool, flag, false);
    FIELD(Json, free, Json::object());
    // Unlike free, which keeps any value, this field accepts only an array or null and throws
    // DecodeFault for the rest.
    ARRAY_FIELD(Json, arr, Json::array());
    FIELD(Inner, inner);
    FIELD(ArrayObj<Inner>, inners);
    FIELD(ArrayObj<Json>, numbers);
    FIELD(std::optional<Inner>, maybe);
};

// Adds a field to those of Sample and declares s again with a default of its own. The two s
// members both exist in the object, but the key "s" belongs to the one declared here.
class Derived : public Sample {
public:
    RECORD(Derived, Sample);
    FIELD(int, extra, 0);
    FIELD(String, s, std::string("own default"));
};

// The hooks FIELD adds take no room: a record is as large as the same members declared plainly.
struct PlainInner : ProtoObj {
    int a;
    String b;
};
// Must list the same member types in the same order as Sample. A field added to one and not to the
// other changes the size and stops the build at the static_assert below.
struct PlainSample : ProtoObj {
    int i;
    double n;
    String s;
    bool flag;
    Json free, arr;
    PlainInner inner;
    ArrayObj<PlainInner> inners;
    ArrayObj<Json> numbers;
    std::optional<PlainInner> maybe;
};
struct PlainErrorCode : ProtoObj {
    int result;
    String err_msg;
};
// Derives from PlainErrorCode instead of repeating its members, so that the padding between base
// and derived part can match that of the real record.
struct PlainLoginRes : PlainErrorCode {
    int player_id;
    String token;
    Json setting;
};
static_assert(sizeof(Inner) == sizeof(PlainInner));
static_assert(sizeof(Sample) == sizeof(PlainSample));
static_assert(sizeof(account::LoginRes) == sizeof(PlainLoginRes));

// One JSON value and what an int, a double, a text and a bool field each make of it. An empty
// asText means the field has no value, which is not the same as the empty text.
struct Conversion {
    const char* json;
    int asInt;
    double asNumber;  // NaN compares by isnan
    std::optional<std::string> asText;
    bool asBoolean;
};

TEST(ProtoObjTest, EveryPlainFieldTypeConvertsAsEcmaScriptDoes) {
    // Some rows look odd but follow the rules: the text "false" is true because it is not empty,
    // [5] becomes the text "5" and then the number 5, and [] is true although its number is 0.
    // Only null leaves the text field without a value.
    const Conversion table[] = {
        {"12", 12, 12, "12", true},
        {"1.5", 1, 1.5, "1.5", true},
        {"-1.9", -1, -1.9, "-1.9", true},
        {"\"12\"", 12, 12, "12", true},
        {"\" 3.7 \"", 3, 3.7, " 3.7 ", true},
        {"\"0\"", 0, 0, "0", true},
        {"\"false\"", 0, NAN, "false", true},
        {"\"\"", 0, 0, "", false},
        {"\"abc\"", 0, NAN, "abc", true},
        {"\"0x1F\"", 31, 31, "0x1F", true},
        {"\"1e3\"", 1000, 1000, "1e3", true},
        {"true", 1, 1, "true", true},
        {"false", 0, 0, "false", false},
        {"null", 0, 0, std::nullopt, false},
        {"0", 0, 0, "0", false},
        // Numbers are held to ranges a screen can compute with: ints from -2^26 to 2^31 - 2^26 - 1,
        // numbers within 2^53, infinities too; a text keeps the number as it came.
        {"2080374783", 2080374783, 2080374783.0, "2080374783", true},
        {"2080374784", 2080374783, 2080374784.0, "2080374784", true},
        {"-67108864", -67108864, -67108864.0, "-67108864", true},
        {"-67108865", -67108864, -67108865.0, "-67108865", true},
        {"-2147483648", -67108864, -2147483648.0, "-2147483648", true},
        {"4294967297", 2080374783, 4294967297.0, "4294967297", true},
        {"1e300", 2080374783, 9007199254740992.0, "1e+300", true},
        {"-1e300", -67108864, -9007199254740992.0, "-1e+300", true},
        {"18446744073709551615", 2080374783, 9007199254740992.0, "18446744073709551615", true},
        {"\"-Infinity\"", -67108864, -9007199254740992.0, "-Infinity", true},
        {"\"1e999\"", 2080374783, 9007199254740992.0, "1e999", true},
        {"[\"Infinity\"]", 2080374783, 9007199254740992.0, "Infinity", true},
        {"{\"a\":1}", 0, NAN, "[object Object]", true},
        {"[5]", 5, 5, "5", true},
        {"[1,[2,null]]", 0, NAN, "1,2,", true},
        {"[]", 0, 0, "", true},
    };
    for (const Conversion& c : table) {
        SCOPED_TRACE(c.json);
        const Json value = parse(c.json);
        // The same value goes under four keys, so one decode shows all four conversions side by
        // side.
        const Json object{{"i", value}, {"n", value}, {"s", value}, {"flag", value}};
        // From the Json tree, and read in place from the reply's text.
        Sample fromTree;
        ASSERT_TRUE(fromTree.fromObject(object));
        Sample inPlace;
        engine::codec::JsonDocument document;
        // The tree is written out and read again, so both records start from equal data. The
        // document stays in scope while its root is decoded.
        ASSERT_TRUE(document.read(engine::codec::dumpJson(object)));
        ASSERT_TRUE(inPlace.fromElement(document.root()));
        for (const Sample* record : {&fromTree, &inPlace}) {
            EXPECT_EQ(record->i, c.asInt);
            // NaN is not equal to itself, so such rows need their own check.
            if (std::isnan(c.asNumber)) {
                EXPECT_TRUE(std::isnan(record->n));
            } else {
                EXPECT_EQ(record->n, c.asNumber);
            }
            EXPECT_EQ(record->s, c.asText);
            EXPECT_EQ(record->flag, c.asBoolean);
        }
    }
}

// Tests the conversion alone, before a field holds the number to its range. Therefore "1e400"
// gives infinity here, while a double field given "1e999" ends at 2^53.
TEST(EcmaConvertTest, TextToNumberFollowsTheStringNumericGrammar) {
    struct Case {
        const char* text;
        double expected;
    };
    // The whole text has to be a number, apart from blanks around it: "12px" is NaN, not 12.
    // Prefixes select the base, so "0b101" is 4 + 1 = 5 and "0o17" is 8 + 7 = 15, but they take no
    // sign. The last text starts with a no-break space in UTF-8 and is split in two so that the 7
    // is not read as part of the hex escape.
    const Case cases[] = {{"", 0},
                          {"  ", 0},
                          {" 42\n", 42},
                          {"+5", 5},
                          {"-0.5", -0.5},
                          {".5", 0.5},
                          {"5.", 5},
                          {"1E-2", 0.01},
                          {"Infinity", INFINITY},
                          {"-Infinity", -INFINITY},
                          {"0b101", 5},
                          {"0o17", 15},
                          {"1e400", INFINITY},
                          {"1e-400", 0},
                          {"12px", NAN},
                          {"1_000", NAN},
                          {"0x", NAN},
                          {"-0x10", NAN},
                          {".", NAN},
                          {"e5", NAN},
                          {"1e", NAN},
                          {"\xC2\xA0"
                           "7",
                           7}};
    for (const Case& c : cases) {
        const double got = EcmaConvert::textToNumber(c.text);
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(got)) << c.text;
        } else {
            EXPECT_EQ(got, c.expected) << c.text;
        }
    }
}

// A record decoded in place from a read reply ends as the one decoded from its Json tree.
TEST(ProtoObjTest, ReadReplyDecodesLikeItsJsonTree) {
    const char* cases[] = {
        R"({"i": 3.9, "n": "0x10", "s": 12, "flag": "0", "free": {"z": 1, "a": [2]}, "arr": [1, "x"]})",
        R"({"i": "  -7 ", "n": [5], "s": [1, [2, null]], "flag": {}, "inner": {"a": 2, "b": null}})",
        R"({"inners": [{"a": 1}, {"b": "t"}], "numbers": {"k": 1.5, "j": 18446744073709551615}})",
        R"({"maybe": {"a": 9}, "s": 1e21, "n": -0.0, "i": 4294967297})",
        R"({"inners": [{"a": 1}, null], "i": 1})",
        R"({"maybe": 0, "numbers": 5, "inner": 7})",
        R"(["first", "second"])",
        R"(0)",
        R"("")",
        // The same keys in other orders, among unknown ones: the order met before is only a guess.
        R"({"i": 1, "s": "a", "n": 2})",
        R"({"n": 3, "i": 4, "s": "b"})",
        R"({"s": "c", "x": 0, "i": 5, "y": 1, "n": 6})",
        R"({"i": 7, "s": "d", "n": 8})",
        R"({"i": 9, "i2": 0, "s": "e"})",
        // A key named twice: only its last value is decoded, as in the tree, also where the
        // first one would fault or fail, in nested records, free values and lists given as objects.
        R"({"i": 1, "s": "a", "i": 2})",
        R"({"arr": 5, "arr": [1], "x": 0, "x": 1})",
        R"({"inner": {"a": 1, "a": 2}, "inners": [{"b": "x", "b": "y"}]})",
        R"({"maybe": {"a": 9}, "maybe": 0, "inners": [{"a": 1}, null], "inners": []})",
        R"({"free": {"z": 1, "y": 2, "z": 3}, "numbers": {"k": 1, "j": 2, "k": 3}})",
        R"({"inners": {"p": {"a": 1}, "q": {"a": 2}, "p": {"a": 3}}})",
    };
    for (const char* text : cases) {
        Sample fromTree;
        Sample inPlace;
        // Kept and not asserted, since some cases are meant to fail, such as the null in inners.
        // The decode in place has to give the same answer.
        const bool treeComplete = fromTree.fromObject(parse(text));
        engine::codec::JsonDocument document;
        ASSERT_TRUE(document.read(text)) << text;
        EXPECT_EQ(inPlace.fromElement(document.root()), treeComplete) << text;
        // Also compared after a failed decode, so both paths must stop at the same point. The
        // comparison is on text because an unset n is NaN, which would make two equal trees
        // differ.
        EXPECT_EQ(engine::codec::dumpJson(inPlace.toJson()), engine::codec::dumpJson(fromTree.toJson())) << text;
    }
    engine::codec::JsonDocument document;
    ASSERT_TRUE(document.read(R"({"arr": {"a": 1}})"));
    Sample record;
    // Apart from the loop because it throws: a wrong value for an array field is a fault on this
    // path too, not a mere false.
    EXPECT_THROW(record.fromElement(document.root()), DecodeFault);
}

// These are the values ECMAScript takes as false. They count as no data at all, so the decode
// reports failure and every default stays. An empty object is not among them and succeeds.
TEST(ProtoObjTest, EmptyDataFailsAndChangesNothing) {
    for (const Json& empty : {Json(), Json(false), Json(0), Json(0.0), Json(NAN), Json("")}) {
        Sample record;
        EXPECT_FALSE(record.fromObject(empty)) << empty.dump();
        EXPECT_EQ(record.i, 7);
        EXPECT_FALSE(record.inners.received());
    }
}

TEST(ProtoObjTest, EmptyObjectSucceedsAndUnknownOrMissingKeysKeepDefaults) {
    Sample record;
    EXPECT_TRUE(record.fromObject(Json::object()));
    // Unknown keys are skipped quietly: a reply full of them must not write a trace per key.
    std::vector<std::string> traces;
    // The sink writes to a local vector, so the old one has to be back before the test returns.
    // That is why the decode below uses EXPECT and not ASSERT, which would leave early with the
    // sink still set.
    auto previous = engine::core::Trace::setSink([&](const std::string& line) { traces.push_back(line); });
    EXPECT_TRUE(record.fromObject(parse(R"({"x": 5, "I": 3, "s": "t"})")));
    engine::core::Trace::setSink(std::move(previous));
    EXPECT_TRUE(traces.empty()) << traces.front();
    EXPECT_EQ(record.i, 7);
    EXPECT_TRUE(std::isnan(record.n));
    EXPECT_EQ(record.s, "t");
    EXPECT_EQ(record.free, Json::object());
    EXPECT_TRUE(record.inners.empty());
    // received() tells a list that never came from one that came empty; empty() is true for both.
    EXPECT_FALSE(record.inners.received());
    EXPECT_FALSE(record.maybe.has_value());
}

TEST(ProtoObjTest, NestedRecordsAreFilledInPlaceAndFreeValuesKeptAsTheyCome) {
    Sample record;
    // Set before decoding: the reply carries only a, so b survives only if the existing inner
    // record is filled and not replaced by a new one.
    record.inner.b = "kept";
    ASSERT_TRUE(record.fromObject(parse(R"({"inner": {"a": "9"}, "free": [1, {"k": null}], "arr": [true]})")));
    EXPECT_EQ(record.inner.a, 9);
    EXPECT_EQ(record.inner.b, "kept");
    EXPECT_EQ(record.free, parse(R"([1, {"k": null}])"));
    EXPECT_EQ(record.arr, parse("[true]"));
}

// A plain 5 has no keys to decode, so the nested record keeps its defaults and the decode goes on.
// Null is different and ends it.
TEST(ProtoObjTest, NestedRecordGivenAPlainValue) {
    Sample number;
    EXPECT_TRUE(number.fromObject(parse(R"({"inner": 5, "i": 1})")));
    EXPECT_EQ(number.inner.a, 0);
    EXPECT_EQ(number.i, 1);

    // A nested record given null fails the whole decode at that key: later keys stay unset.
    Sample empty;
    EXPECT_FALSE(empty.fromObject(parse(R"({"i": 1, "inner": null, "s": "late"})")));
    // What was decoded before the failing key stays in place. After a false result a record may be
    // half filled, so callers must not take it for unchanged.
    EXPECT_EQ(empty.i, 1);
    EXPECT_FALSE(empty.s.has_value());
}

TEST(ProtoObjTest, ListsOfRecordsAndOfPlainValues) {
    Sample record;
    ASSERT_TRUE(record.fromObject(parse(R"({"inners": [{"a": 1}, {"a": 2, "b": 3}], "numbers": [1, "2", null]})")));
    ASSERT_EQ(record.inners.size(), 2u);
    EXPECT_TRUE(record.inners.received());
    EXPECT_EQ(record.inners.value()[1].a, 2);
    // Fields of a listed record are converted, so the number 3 becomes the text "3". A list of
    // Json converts nothing: the "2" below stays a text and the null stays an element.
    EXPECT_EQ(record.inners.value()[1].b, "3");
    EXPECT_EQ(record.numbers.value(), (std::vector<Json>{1, "2", nullptr}));
    EXPECT_EQ(record.inners.at(1)->a, 2);
    // An index past the end or below zero gives null, whereas value()[i] has no such check.
    EXPECT_EQ(record.inners.at(2), nullptr);
    EXPECT_EQ(record.inners.at(-1), nullptr);
}

// An object given for a list is taken as its values in order, with the keys x and y dropped. Null
// or a plain value gives an empty list that still counts as received.
TEST(ProtoObjTest, ListGivenAsObjectNullOrPlainValue) {
    Sample record;
    ASSERT_TRUE(record.fromObject(parse(R"({"inners": {"x": {"a": 4}, "y": {"a": 5}}, "numbers": null})")));
    ASSERT_EQ(record.inners.size(), 2u);
    EXPECT_EQ(record.inners.value()[0].a, 4);
    EXPECT_EQ(record.inners.value()[1].a, 5);
    EXPECT_TRUE(record.numbers.received());
    EXPECT_TRUE(record.numbers.empty());

    Sample scalar;
    EXPECT_TRUE(scalar.fromObject(parse(R"({"numbers": 12})")));
    EXPECT_TRUE(scalar.numbers.received());
    EXPECT_TRUE(scalar.numbers.empty());
}

// The elements are not shown until all are decoded: the good first one is lost with the null after
// it. The key i follows inners in the text and keeps its default 7, as decoding stops at the
// failure.
TEST(ProtoObjTest, NullElementOfARecordListFailsAndExposesNothing) {
    Sample record;
    EXPECT_FALSE(record.fromObject(parse(R"({"inners": [{"a": 1}, null], "i": 3})")));
    EXPECT_FALSE(record.inners.received());
    EXPECT_TRUE(record.inners.empty());
    EXPECT_EQ(record.i, 7);
}

TEST(ProtoObjTest, ArrayFieldGivenANonArrayIsAFault) {
    Sample nulled;
    EXPECT_TRUE(nulled.fromObject(parse(R"({"arr": null})")));
    EXPECT_TRUE(nulled.arr.is_null());
    // The last case is a text that looks like an array. It is not parsed, so it is as wrong as the
    // number and the object.
    for (const char* wrong : {R"({"arr": 5})", R"({"arr": {"a": 1}})", R"({"arr": "[]"})"}) {
        Sample record;
        EXPECT_THROW(record.fromObject(parse(wrong)), DecodeFault) << wrong;
    }
}

// Null for an optional record means that there is none and does not fail the decode, unlike null
// for a record held directly.
TEST(ProtoObjTest, OptionalRecordExistsOnlyWhenCarried) {
    Sample absent;
    ASSERT_TRUE(absent.fromObject(parse(R"({"maybe": null})")));
    EXPECT_FALSE(absent.maybe.has_value());
    Sample carried;
    ASSERT_TRUE(carried.fromObject(parse(R"({"maybe": {"a": 6}})")));
    ASSERT_TRUE(carried.maybe.has_value());
    EXPECT_EQ(carried.maybe->a, 6);
}

// The keys of base and derived type stand mixed in the text, and each must find its field on both
// paths, from the tree and in place.
TEST(ProtoObjTest, DerivedRecordsDecodeTheirBaseFieldsAndMayRedeclareOne) {
    const char* text = R"({"i": 2, "flag": true, "n": 1.5, "extra": 3, "s": "mine"})";
    for (const bool fromRead : {false, true}) {
        SCOPED_TRACE(fromRead);
        Derived record;
        engine::codec::JsonDocument document;
        ASSERT_TRUE(document.read(text));
        ASSERT_TRUE(fromRead ? record.fromElement(document.root()) : record.fromObject(parse(text)));
        EXPECT_EQ(record.i, 2);
        EXPECT_TRUE(record.flag);
        EXPECT_EQ(record.n, 1.5);
        EXPECT_EQ(record.extra, 3);
        EXPECT_EQ(record.s, "mine");
        // The cast is needed to reach the hidden s of the base. It must stay without a value: the
        // key was given to the redeclared field alone.
        EXPECT_FALSE(static_cast<Sample&>(record).s.has_value());
    }
}

TEST(ProtoObjTest, ArrayIndicesAreKeysThatNameNoField) {
    Sample record;
    EXPECT_TRUE(record.fromObject(parse("[1, 2]")));
    EXPECT_EQ(record.i, 7);
}

TEST(ProtoObjTest, ReadsBackEveryFieldOfItsTypeAndBase) {
    Derived record;
    ASSERT_TRUE(record.fromObject(parse(R"({"i": 2, "s": "mine", "inner": {"b": 1}, "numbers": [3]})")));
    const Json back = record.toJson();
    // Sample has 10 fields and Derived declares 2, but the redeclared s counts once, so 10 + 2 - 1
    // = 11.
    EXPECT_EQ(record.fields().size(), 11u);
    EXPECT_TRUE(std::isnan(back["n"].get<double>()));
    // The NaN in n would make the comparison fail whatever the other fields hold, so it is checked
    // alone and taken out. In the rest, a list never received reads back as null and not as [].
    Json rest = back;
    rest.erase("n");
    EXPECT_EQ(rest, parse(R"({"arr": [], "extra": 0, "flag": false, "free": {}, "i": 2, "inner": {"a": 0, "b": "1"},
                             "inners": null, "maybe": null, "numbers": [3], "s": "mine"})"));
}

// Values are compared as dumped text, again because n is NaN.
TEST(ProtoObjTest, CopiedAndMovedRecordsKeepTheirValuesAndFields) {
    Derived original;
    ASSERT_TRUE(original.fromObject(parse(R"({"i": 4, "s": "x", "inners": [{"a": 1}], "maybe": {"a": 2}})")));
    const Json expected = original.toJson();
    Derived copy = original;
    EXPECT_EQ(copy.toJson().dump(), expected.dump());
    Derived moved = std::move(copy);
    EXPECT_EQ(moved.toJson().dump(), expected.dump());
    Derived assigned;
    assigned = moved;
    EXPECT_EQ(assigned.toJson().dump(), expected.dump());
    // Decoding into the assigned record must change that object only. Were its fields still tied
    // to the record it was copied from, extra would turn up in moved instead.
    ASSERT_TRUE(assigned.fromObject(parse(R"({"extra": 9})")));
    EXPECT_EQ(assigned.extra, 9);
    EXPECT_EQ(moved.extra, 0);
}

// A record type whose first records are built on several threads at once.
class FirstBuiltTogether : public ProtoObj {
public:
    RECORD(FirstBuiltTogether);
    FIELD(int, a, 0);
    FIELD(int, b, 0);
    FIELD(String, c);
    FIELD(bool, d, false);
};

// Nothing else here builds this type, so its first use happens inside the threads; building one
// earlier would leave nothing to test. Each thread must see all 4 fields, never a list only partly
// set up.
TEST(ProtoObjTest, RecordsFirstBuiltOnSeveralThreadsAllSeeEveryField) {
    std::vector<std::size_t> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < seen.size(); ++t) {
        // The index is captured by value because t moves on while the thread runs. Each thread
        // writes only its own element, and seen keeps its size, so the writes need no lock.
        threads.emplace_back([&seen, t] { seen[t] = FirstBuiltTogether().fields().size(); });
    }
    // All threads are joined before seen is read, which also makes their writes visible here.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(seen, std::vector<std::size_t>(8, 4u));
}

}  // namespace
}  // namespace client::net::data
